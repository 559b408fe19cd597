"""Where each controller's references point: object path (within its scene
part) -> component type -> field -> the scene object it names.

A field's value is written here once, by name; tools/make_level.py sets it on
the component and fails when the object, the component, the field or the
object named does not exist. `named(...)` lists fields whose object has the
field's own name.
"""


def named(*fields):
    return {f: f for f in fields}


def edition(desktop, on_touch, on_desktop):
    return on_desktop if desktop else on_touch


def game(desktop):
    """The controllers of parts/game_desktop.json or parts/game_touch.json."""
    pc = "_PC" if desktop else ""
    raycast = "sc_raycast" if desktop else "sc_rayacast"
    return {
        'sc_dialog': {
            'sc_dialog' + pc: {
                **named('Text_nama_orang', 'Text_dialognya', 'Text_task', 'text_interact',
                        'text_ending_ke', 'Text_pesan_game_over', 'Text_judul_what_you_choose',
                        'Text_join_them', 'Text_hit_him', 'panel_dialog', 'pintu_freezer',
                        'bg_task', 'Cube_pemuncul_monster', 'tombol_next_dialog', 'map_besar',
                        'map_kecil', 'isi_freezer_room', 'monster_baru', 'bg_dialog',
                        'bg_dialog_pilihan', 'Panel_putih_flash', 'Panel_game_over',
                        'tombol_game_over', 'Panel_pause', 'Panel_opsi', 'Panel_hitam_aja', 'panel_konfirmasi_hapus', 'gambar_item_1',
                        'gambar_item_2', 'gambar_item_3', 'audio_cc_suara_efek',
                        'audio_cc_Bagian_suara_ending_1', 'audio_cc_Bagian_suara_ending_2'),
                'sakelar': 'box_sakelar',
                'anim_cc_game_over': 'Panel_game_over',
                'sc_Aksi_Player': 'Player',
                'sc_Gerakan_Temen': 'temen',
                'sc_Gerakan_Agen_Mib': 'agen_mib',
                'sc_Gerakan_Monster': 'monster_baru',
                'nav_monster': 'monster_baru',
                'suara_flash': 'flash',
                'suara_klik': 'klik',
                'suara_gong_ending': 'gong_ending',
                **edition(desktop, on_touch={
                    **named('tombol_2x_interact'),
                    'characterControl': 'Player',
                    'inter_Iklan': 'iklan',
                }, on_desktop={
                    'firstPersonControl': 'Player',
                }),
            },
        },
        'sc_isi_buku': {
            'sc_isi_buku' + pc: {
                **named('Text_judul_buku', 'Text_isi_buku', 'tombol_next_buku', 'panel_buku',
                        'audio_cc_buku'),
                'sc_Gerakan_Monster': 'monster_baru',
            },
        },
        'Player': {
            'sc_aksi_player' + pc: {
                **named('gembok_sakelar', 'tangan', 'linggis_tangan', 'korek_tangan',
                        'skering_tangan_1', 'skering_tangan_2', 'skering_tangan_3',
                        'kunci_tangan', 'skering_1', 'skering_2', 'skering_3', 'text_not_match',
                        'Text_nothing_found', 'toolboxnya', 'bara_api', 'bekuan_es_1',
                        'bekuan_es_2', 'bekuan_es_3', 'pintu_ruangan_rahasia', 'teralis_1',
                        'teralis_2', 'kunci_di_pintu', 'main_camera',
                        'Cube_penangkap_radar_berdiri', 'Cube_penangkap_radar_jongkok',
                        'Cube_bagian_atas_player', 'Cube_penanda_jatuh', 'yg_diparentkan',
                        'temen', 'lokasi_lokasi_cek_point', 'lokasi_lokasi_monster',
                        'monster_baru', 'batu_es_1', 'batu_es_2', 'batu_es_3',
                        'tombol_next_dialog', 'efek_kabut', 'box_sakelar',
                        'Cube_penutup_pintu_freezer_luar', 'Cube_penghalang_monster_keluar',
                        'Panel_hitam_penutup_cerita', 'Panel_hitam_pembuka',
                        'Cube_pembuka_pintu_rahasia_monster', 'Cube_penutup_pintu_rahasia',
                        'Cube_pemuncul_linggis_di_tanah', 'skeringnya_di_tanah_1',
                        'skeringnya_di_tanah_2', 'skeringnya_di_tanah_3', 'linggis_di_tanah',
                        'body_mayat_1', 'body_mayat_2', 'body_mayat_3', 'body_mayat_4',
                        'body_mayat_5', 'camera_player', 'camera_persembahan',
                        'cube2x_pemancing_monster', 'Cube_pembatas_biar_monster_gak_keluar',
                        'progressbar', 'progressbarnya', 'lokasi_temen_pingsan',
                        'lokasi_monster_pingsan_1', 'lokasi_monster_pingsan_2',
                        'text_nama_interaksi', 'text_keterangan_progress', 'ini_text_not_match',
                        'text_test', 'gambar_item_1', 'gambar_item_2', 'gambar_item_3',
                        'image_border_1', 'image_border_2', 'image_border_3', 'border_item_hitam',
                        'border_item_kuning', 'Point_Light_hijau',
                        'Point_Light_merah', 'Point_Light_biru', 'bergetar', 'efek_getar',
                        'audio_suara_langkah', 'audio_suara_ruangan_freezer', 'audio_suara_efek',
                        'audio_suara_korek', 'audio_suara_pintu_freezer', 'audio_suara_efek2'),
                'cube_pemuncul_monster': 'Cube_pemuncul_monster',
                # The fuse lamps: the lamp piece of the fuse box's model, one slot per fuse.
                'mesh_lampu_skering': 'box_sakelar/kotak_sakelar/lampu_sekring',
                'anim_cc_pintu_sakelar': 'pintu_sakelar',
                'anim_cc_tangan': 'tangan',
                'anim_cc_pintu_rahasia': 'pintu_ruangan_rahasia',
                'anim_cc_tuas': 'tuas',
                'anim_cc_pintu_freezer': 'pintu_freezer',
                'anim_cc_update_cekpoint': 'Panel_update_cekpoint',
                'anim_cc_hitam_pembuka': 'Panel_hitam_pembuka',
                'sp_item_kosong': 'item_kosong',
                'sp_item_skering_1': 'item_skering_1',
                'sp_item_skering_2': 'item_skering_2',
                'sp_item_skering_3': 'item_skering_3',
                'sp_item_korek': 'item_korek',
                'sp_item_linggis': 'item_linggis',
                'sp_item_kunci': 'item_kunci',
                'sp_item_kadarvirma': 'item_kadarvirma',
                'material_lampu_skering_nyala_1': 'level_lampu_skering_nyala_1',
                'material_lampu_skering_nyala_2': 'level_lampu_skering_nyala_2',
                'material_lampu_skering_nyala_3': 'level_lampu_skering_nyala_3',
                'sc_Rayacast': 'main_camera',
                'sc_Dialog': 'sc_dialog',
                'sc_Gerakan_Monster': 'monster_baru',
                'sc_Gerakan_Temen': 'temen',
                'sc_Isi_Buku': 'sc_isi_buku',
                'enemyAI1': 'Enemy1',
                'enemyAI2': 'Enemy2',
                'mesh_filter_toolbox_kebuka': 'box',
                'suara_ambil_item': 'ambil_item',
                'suara_buka_box': 'buka_box',
                'suara_buka_pintu': 'buka_pintu',
                'suara_buka_teralis': 'buka_teralis',
                'suara_klik': 'klik',
                'suara_pasang_sekring': 'pasang_sekring',
                'suara_pilih_item': 'pilih_item',
                'suara_cek_mayat': 'cek_mayat',
                'suara_korek': 'korek',
                'suara_gedor2': 'gedor2',
                'suara_monster_awal': 'monster_awal',
                'suara_tuas': 'tuas',
                'suara_pintu_freezer': 'pintu_freezer',
                'suara_pukul': 'pukul',
                'CC_player': 'Player',
                **edition(desktop, on_touch={
                    'inter_Iklan': 'iklan',
                    'characterControl': 'Player',
                }, on_desktop={
                    **named('virtual_camera_player'),
                    'firstPersonControl': 'Player',
                }),
            },
            'sc_player_sentuh_cube' + pc: {
                **named('efek_asep_kabut', 'map', 'main_camera', 'Cube_penangkap_radar_jongkok',
                        'Cube_penangkap_radar_berdiri', 'pintu_ruangan_rahasia',
                        'cekpoint_merah_ending', 'temen', 'Cube_pembuka_pintu_rahasia_monster',
                        'efek_kabut', 'audio_suara_pintu_freezer'),
                'teralis1': 'teralis_1',
                'teralis2': 'teralis_2',
                'anim_cc_pintu_ruangan_rahasia': 'pintu_ruangan_rahasia',
                'anim_cc_pintu_freezer': 'pintu_freezer',
                'material_kaca_ruangan_1': 'level_kaca_1',
                'material_kaca_ruangan_2': 'level_kaca_2',
                'sc_Aksi_Player': 'Player',
                'sc_Gerakan_Temen': 'temen',
                'sc_Gerakan_Monster': 'monster_baru',
                'sc_Dialog': 'sc_dialog',
                'audio_suara_freezer': 'audio_suara_ruangan_freezer',
                'suara_pintu_freezer': 'pintu_freezer',
                **edition(desktop, on_touch={
                    'cube_jongkok_lorong_1': 'Cube_jongkok_lorong_1',
                    'cube_jongkok_lorong_2': 'Cube_jongkok_lorong_2',
                    'characterControl': 'Player',
                }, on_desktop={
                    **named('Cube_ujung_lorong_1', 'Cube_ujung_lorong_2'),
                    'cube_jongkok_lorong': 'Cube_jongkok_lorong',
                    'firstPersonControl': 'Player',
                }),
            },
            'sc_camera': {
                **named('efek_geter_ditendang'),
                'anim_cc_player': 'camera_player',
                **edition(desktop, on_touch={}, on_desktop={
                    'currentCam': 'virtual_camera_player',
                    'cam_asli': 'virtual_camera_player',
                    'sc_Player_Melihat_Target': 'Player',
                }),
            },
            **({'sc_player_melihat_target': {
                'cam': 'main_camera',
                'personController': 'Player',
                'sc_Raycast': 'main_camera',
            }} if desktop else {}),
        },
        'Player/camera_player/main_camera': {
            raycast: {
                **named('text_interact', 'text_nama_interaksi', 'text_test',
                        'kabut_depan_freezer', 'Cube_penutup_awal', 'efek_kabut'),
                'sc_Dialog': 'sc_dialog',
                'sc_Aksi_Player': 'Player',
                **edition(desktop, on_touch={
                    **named('tombol_interact', 'gambar_tangan_interact'),
                }, on_desktop={}),
            },
            'Brightness': {
                'layer': 'main_camera',
            },
        },
        'Player/Cube_penanda_jatuh': {
            'sc_gerakan_jatuh_player' + pc: {
                'sc_Aksi_Player': 'Player',
            },
        },
        'monster_baru': {
            'sc_gerakan_monster' + pc: {
                **named('main_camera', 'camera_makan', 'lokasi_lokasi_monster',
                        'Panel_efek_darah', 'panel_tombol2x_item_cekpoint_progress',
                        'panel_dialog', 'audio_ketawa_monster', 'audio_langkah_monster',
                        'audio_napas_monster'),
                'anim_cc_monster': 'monster_baru',
                'navMeshAgent': 'monster_baru',
                'player': 'Player',
                'sc_Aksi_Player': 'Player',
                'enemyAI1': 'Enemy1',
                **edition(desktop, on_touch={
                    'inter_Iklan': 'iklan',
                }, on_desktop={}),
            },
        },
        'monster_baru/Enemy1': {
            'EnemyAI' + pc: {
                **named('HeadAim_monster_lihat_cube_patrol', 'HeadAim_monster_lihat_player',
                        'HeadAim_monster_lihat_temen', 'cube_ujung', 'Cube_target_lihat_monster'),
                'player': 'Player',
                'sc_Gerakan_Monster': 'monster_baru',
                'sss': 'rig_kepala_monster',   # lets go of the head once the player is caught
            },
        },
        'monster_baru/Enemy2': {
            'EnemyAI' + pc: {
                **named('HeadAim_monster_lihat_cube_patrol', 'HeadAim_monster_lihat_player',
                        'HeadAim_monster_lihat_temen', 'cube_ujung', 'Cube_target_lihat_monster'),
                'player': 'Player',
                'sc_Gerakan_Monster': 'monster_baru',
            },
        },
        'temen': {
            'sc_gerakan_temen' + pc: {
                **named('HeadAim_temen', 'audio_suara_pintu_kebuka', 'audio_suara_langkah_teman',
                        'audio_suara_televisi'),
                'anim_cc_temen': 'temen',
                'navMeshAgent': 'temen',
                'characterController': 'temen',
                'material_lampu_hijau_mati': 'level_lampu_hijau_mati',
                'material_lampu_hijau_nyala': 'level_lampu_hijau_nyala',
                'material_lampu_merah_mati': 'level_lampu_merah_mati',
                'material_lampu_merah_nyala': 'level_lampu_merah_nyala',
            },
        },
        'agen_mib': {
            'sc_gerakan_agen_mib' + pc: {
                **named('audio_cc_agen'),
                'anim_cc_agen_mib': 'agen_mib',
                'navMeshAgent': 'agen_mib',
                'sc_Gerakan_Temen': 'temen',
                'sc_Dialog': 'sc_dialog',
            },
        },
    }


def main_menu(desktop):
    """The menu controller of main_menu.json or main_menu_PC.json."""
    pc = "_PC" if desktop else ""
    return {'menu': {'sc_main_menu' + pc: named('text_new_game', 'text_load_game', 'text_test', 'text_pilih_bahasa',
                                                'text_exit_game', 'text_inggris', 'text_indonesia', 'text_back',
                                                'text_judul_prolog', 'text_isi_prolog')}}
