"""On-screen layouts of the game scenes (canvas 1920 x 1080, match 0.5): the
touch edition's stick, look area and buttons, the desktop edition's key hints,
and what both share (slots, dialogue, book, notices, pause and game over)."""
from level_build import comp, obj

WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]
BLACK = [0, 0, 0, 1]
YELLOW = [1, 0.85, 0.2, 1]


def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return comp("UiRect", anchor_min=list(amin), anchor_max=list(amax or amin), anchored_position=list(pos),
                size_delta=list(size), pivot=list(pivot))


def ui(name, amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), comps=(), kids=(), pivot=(0.5, 0.5),
       active=None):
    return obj(name, active=active, comps=[rect(amin, amax, pos, size, pivot)] + list(comps), kids=kids)


def full(name, comps=(), kids=(), active=None):
    return ui(name, (0, 0), (1, 1), (0, 0), (0, 0), comps, kids, active=active)


def image(sprite=None, color=WHITE, raycast=False, **kw):
    c = comp("Image", color=list(color), raycast_target=raycast, **kw)
    if sprite:
        c["sprite"] = sprite
    return c


def label(text="", size=34, color=WHITE, h="center", v="middle", bold=False, wrap=True):
    return comp("Label", text=text, font_size=size, color=list(color), horizontal_align=h, vertical_align=v,
                bold=bold, wrap=wrap)


def words(en, id, size=34, color=WHITE, **kw):
    """A label of our own text, in the stored language (English, Indonesian)."""
    return [label(en, size, color, **kw), comp("sc_teks_bahasa", teks_inggris=en, teks_indonesia=id)]


def bind(target, method, arg=None, component=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    if component:
        b["component"] = component
    return b


def button(on_click=(), on_press=(), on_release=(), target_graphic=None):
    c = comp("Button")
    if on_click:
        c["on_click"] = list(on_click)
    if on_press:
        c["on_press"] = list(on_press)
    if on_release:
        c["on_release"] = list(on_release)
    if target_graphic:
        c["target_graphic"] = target_graphic
    return c


def icon_button(name, amin, pos, size, icon, clicks=(), presses=(), releases=(), caption=None, color=(1, 1, 1, 0.4)):
    """caption: a label's components (see words), shown under the button."""
    kids = [ui(name + "_ikon", size=(size[0] * 0.62, size[1] * 0.62), comps=[image(icon, preserve_aspect=True)])]
    if caption:
        kids.append(ui(name + "_teks", pos=(0, -size[1] * 0.62), size=(size[0] * 1.6, 40), comps=caption))
    return ui(name, amin, None, pos, size, comps=[image("tombol", list(color), raycast=True),
                                                  button(clicks, presses, releases)], kids=kids)


def debug_hud(kids):
    # Diagnostic labels, shown only with --debug-hud.
    return full("debug_hud", comps=[comp("DebugOverlay")], kids=kids)


def panel_fade(name, color=BLACK, controller="panel_fade", active=None, raycast=False):
    return full(name, comps=[image("putih", color, raycast=raycast), comp("Animator", controller=controller)], active=active)


# ---- shared pieces -----------------------------------------------------------

def slots(desktop):
    out = []
    for i in (1, 2, 3):
        kids = [ui(f"gambar_item_{i}", size=(130, 130), comps=[image("item_kosong")]),
                ui(f"image_border_{i}", size=(150, 150), comps=[image("border_item_hitam")])]
        comps = [] if desktop else [button([bind("Player", "fungsi_tombol_pilih_item", i)], target_graphic=f"gambar_item_{i}")]
        if desktop:
            kids.append(ui(f"kunci_slot_{i}", pos=(0, -95), size=(60, 36), comps=bound_key(f"item_{i}", size=26)))
        out.append(ui(f"slot_item_{i}", (0.5, 0), None, ((i - 2) * 170, 120), (150, 150),
                      comps=comps + [image(None, [0, 0, 0, 0.01], raycast=not desktop)], kids=kids))
    return out


def hud_common():
    return [
        ui("titik", size=(12, 12), comps=[image("titik", [1, 1, 1, 0.7])]),
        ui("text_nama_interaksi", (0.5, 0.5), None, (0, 60), (600, 40), comps=[label("", 24, CLEAR)]),
        # Pinned by its top-left corner, it grows right and down with its text.
        ui("bg_task", (0, 1), None, (20, -22), (640, 76), pivot=(0, 1), comps=[image("tombol", [0, 0, 0, 0.6])],
           kids=[ui("Text_task", (0, 0), (1, 1), (0, 0), (-40, -20), comps=[label("", 30, WHITE, h="left")])]),
        debug_hud([ui("text_test", (0, 1), None, (170, -120), (320, 30), comps=[label("", 18, [0.7, 0.7, 0.7, 0.8], h="left")])]),
        ui("fps", (1, 1), None, (-120, -30), (220, 30), comps=[label("", 20, [0.7, 0.7, 0.7, 0.8], h="right"),
                                                              comp("sc_tampil_fps", display_Text="fps")]),
        ui("progressbarnya", (0.5, 0), None, (0, 240), (560, 40), comps=[image("putih", [0, 0, 0, 0.6])], kids=[
            ui("progressbar", (0, 0.5), None, (4, 0), (552, 30), pivot=(0, 0.5), comps=[image("putih", YELLOW)]),
            ui("text_keterangan_progress", (0.5, 1), None, (0, 26), (560, 40), comps=[label("", 28)])]),
        ui("Panel_update_cekpoint", (0, 1), None, (250, -160), (420, 70),
           comps=[comp("CanvasGroup", alpha=0, blocks_raycasts=False), comp("Animator", controller="level_notifikasi"),
                  image("tombol", [0, 0, 0, 0.7])],
           kids=[ui("teks_cekpoint", (0, 0), (1, 1), size=(0, 0), comps=words("CHECKPOINT", "TITIK SIMPAN", 30, YELLOW, bold=True))]),
        ui("text_not_match", (0.5, 0.5), None, (0, -110), (800, 90), kids=[
            ui("ini_text_not_match", (0, 0), (1, 1), size=(0, 0), comps=[label("*not match", 34, [1, 0.35, 0.3, 1])])]),
        ui("Text_nothing_found", (0.5, 0.5), None, (0, -110), (800, 60),
           comps=[label("*nothing found", 34, [1, 0.35, 0.3, 1])]),
    ]


def dialog_panel(desktop):
    """The dialogue box stretches across the screen above the item slots and
    beside the controls that stay up while it is shown (touch: the stick on
    the left; desktop: the key hints on the right), at every screen shape."""
    next_button = ui("tombol_next_dialog", (1, 0), None, (-75, 100), (90, 90),
                     comps=[image("tombol", [1, 1, 1, 0.5], raycast=not desktop)]
                     + ([] if desktop else [button([bind("Player", "fungsi_tombol_next_dialog")])]),
                     kids=[ui("ikon_next_dialog", size=(60, 60), comps=[image("ikon_next")])]
                     + ([ui("hint_next", pos=(0, -64), size=(100, 28), comps=bound_key("next", size=22))] if desktop else []))
    # The choice takes the box's place (its text background is hidden then).
    choice = full("bg_dialog_pilihan", active=False, comps=[image("tombol", [0, 0, 0, 0.8])], kids=[
        ui("Text_judul_what_you_choose", (0, 1), (1, 1), (0, -45), (-40, 50), comps=[label("", 34, YELLOW, bold=True)]),
        ui("tombol_join_them", (0.5, 0), None, (-250, 70), (460, 90),
           comps=[image("tombol", WHITE, raycast=True), button([bind("Player", "fungsi_tombol_join_them")])],
           kids=[ui("Text_join_them", (0, 0), (1, 1), size=(0, 0), comps=[label("", 32)])]),
        ui("tombol_hit_him", (0.5, 0), None, (250, 70), (460, 90),
           comps=[image("tombol", WHITE, raycast=True), button([bind("Player", "fungsi_tombol_hit_him")])],
           kids=[ui("Text_hit_him", (0, 0), (1, 1), size=(0, 0), comps=[label("", 32)])])])
    left, right = (40, 400) if desktop else (460, 40)
    grows = comp("TextSize", teks=["Text_nama_orang", "Text_dialognya", "Text_judul_what_you_choose",
                                   "Text_join_them", "Text_hit_him"])
    return ui("panel_dialog", (0, 0), (1, 0), ((left - right) / 2, 215), (-(left + right), 240), pivot=(0.5, 0),
              active=False, comps=[grows], kids=[
        # The speaker and the line hide with their background, so the choice
        # and the agent's entrance never leave a name or a line behind.
        full("bg_dialog", comps=[image("tombol", [0, 0, 0, 0.78])], kids=[
            ui("Text_nama_orang", (0, 1), None, (30, -16), (700, 46), pivot=(0, 1),
               comps=[label("", 34, YELLOW, h="left", bold=True)]),
            ui("Text_dialognya", (0, 0), (1, 1), (-50, -36), (-180, -92),
               comps=[label("", 34, WHITE, h="left", v="top")])]),
        next_button, choice])


def book_panel(desktop):
    # Reading hides the play screen: nothing of it shows round the page.
    return full("panel_buku", active=False, comps=[image("putih", [0, 0, 0, 0.92], raycast=True)], kids=[
        ui("halaman_buku", size=(1100, 900), comps=[image("putih", [0.86, 0.8, 0.66, 1])], kids=[
            ui("Text_judul_buku", (0.5, 1), None, (0, -70), (1000, 70), comps=[label("", 42, [0.25, 0.05, 0.05, 1], bold=True)]),
            ui("Text_isi_buku", (0, 0), (1, 1), (0, -40), (-140, -260), comps=[label("", 32, [0.12, 0.1, 0.08, 1], h="left", v="top")]),
            ui("tombol_next_buku", (1, 0), None, (-90, 80), (110, 110),
               comps=[image("tombol", [0.2, 0.1, 0.05, 0.7], raycast=True), button([bind("sc_isi_buku", "fungsi_tombol_next_buku")])],
               kids=[ui("ikon_next_buku", size=(70, 70), comps=[image("ikon_next")])]
               + ([ui("hint_next_buku", pos=(0, -75), size=(160, 30), comps=bound_key("next", size=22, color=[0.25, 0.05, 0.05, 1]))] if desktop else []))])])


def bound_key(action, en="{key}", id=None, size=24, color=YELLOW, **kw):
    """A label showing the key the player bound to `action` ({key} in the texts)."""
    return [label("", size, color, **kw), comp("KeyHint", aksi=action, teks_inggris=en, teks_indonesia=id or en)]


def key_hint(name, action, pos):
    # Desktop: the key that does what the button beside it does.
    return ui(name, pos=pos, size=(240, 34), comps=bound_key(action, "[{key}]", bold=True))


def text_button(name, pos, size, color, caption, clicks):
    return ui(name, (0.5, 0.5), None, pos, size,
              comps=[image("tombol", color, raycast=True), button(clicks)],
              kids=[ui(name + "_teks", (0, 0), (1, 1), size=(0, 0), comps=caption)])


def delete_confirmation():
    # DELETE ALL DATA asks first: the store and the language go at once.
    return full("panel_konfirmasi_hapus", active=False, comps=[image("putih", [0, 0, 0, 0.92], raycast=True)], kids=[
        ui("teks_konfirmasi_hapus", pos=(0, 90), size=(1300, 130),
           comps=words("Delete all saved progress and the language setting?",
                       "Hapus semua progres yang tersimpan dan pilihan bahasa?", 40)),
        text_button("tombol_ya_hapus", (-190, -60), (320, 90), [0.6, 0.1, 0.1, 0.95], words("YES", "YA", 34, bold=True),
                    [bind("Player", "fungsi_tombol_delete")]),
        text_button("tombol_tidak_hapus", (190, -60), (320, 90), [0.3, 0.3, 0.3, 0.95], words("NO", "TIDAK", 34, bold=True),
                    [bind("sc_dialog", "fungsi_tombol_batal_hapus")])])


def pause_and_game_over(desktop):
    """Laid out to fit the canvas's shortest height (935 units at 21:9) above
    the item slots, so nothing on the panel meets the play screen's controls."""
    from level_options import options_button, options_screen  # it builds on this file's pieces
    y = 150  # the row of round buttons
    options_panel, _ = options_screen(desktop)
    hints = [key_hint("hint_lanjut_pause", "pause", (-280, y - 150)), key_hint("hint_home", "confirm", (0, y - 150))] if desktop else []
    # Dark enough that the play screen's controls do not show through it.
    pause = full("Panel_pause", active=False, comps=[image("putih", [0, 0, 0, 0.9], raycast=True)], kids=[
        ui("judul_pause", pos=(0, 340), size=(800, 90), comps=words("PAUSE", "JEDA", 72, bold=True)),
        icon_button("tombol_lanjut_pause", (0.5, 0.5), (-280, y), (170, 170), "ikon_next",
                    [bind("sc_dialog", "fungsi_tombol_pause_continue")], caption=words("CONTINUE", "LANJUTKAN", 28)),
        icon_button("tombol_home", (0.5, 0.5), (0, y), (170, 170), "ikon_home", [bind("sc_dialog", "fungsi_tombol_home")],
                    caption=words("MENU", "MENU", 28)),
        icon_button("tombol_restart", (0.5, 0.5), (280, y), (170, 170), "ikon_pause",
                    [bind("Player", "fungsi_tombol_restart")], caption=words("RESTART", "ULANGI", 28)),
        options_button("tombol_opsi_pause", (-270, -90), (440, 80)),
        text_button("tombol_delete", (270, -90), (440, 80), [0.6, 0.1, 0.1, 0.9],
                    words("DELETE ALL DATA", "HAPUS SEMUA DATA", 32), [bind("sc_dialog", "fungsi_tombol_hapus_data")]),
        # Giving up acts at once: play resumes so the death is seen now.
        text_button("tombol_mati", (0, -190), (340, 64), [0.3, 0.3, 0.3, 0.8], words("GIVE UP", "MENYERAH", 26),
                    [bind("sc_dialog", "fungsi_tombol_pause_continue"), bind("Player", "fungsi_tombol_mati")])]
        + hints + [delete_confirmation(), options_panel])
    over = full("Panel_game_over", active=False, comps=[comp("CanvasGroup", alpha=0), comp("Animator", controller="level_panel_muncul"),
                                          image("putih", [0, 0, 0, 0.9], raycast=True)], kids=[
        ui("text_ending_ke", pos=(0, 170), size=(1200, 110), comps=[label("", 80, [0.8, 0.1, 0.1, 1], bold=True)]),
        ui("Text_pesan_game_over", pos=(0, 30), size=(1400, 120), comps=[label("", 44)]),
        ui("tombol_game_over", pos=(0, -150), size=(200, 200),
           comps=[image("tombol", [1, 1, 1, 0.5], raycast=True), button([bind("sc_dialog", "fungsi_tombol_home")])],
           kids=[ui("ikon_game_over", size=(120, 120), comps=[image("ikon_home")])])]
        + ([key_hint("hint_game_over", "confirm", (0, -275))] if desktop else []))
    return [pause, over]


def overlays():
    """The full-screen panels the story fades over play. The game-over and pause
    panels come after them (later siblings draw on top), so the black panels
    that close the story never hide the ending's texts and buttons."""
    return [
        full("Panel_efek_darah", comps=[image("darah")], active=False),
        # Half a screen larger each way, so the glitch pictures can be shifted about.
        ui("efek_glitch", (0, 0), (1, 1), (0, 0), (960, 540), comps=[image("glitch_0", [1, 1, 1, 0.1]),
                                   comp("sc_animasi_glitch_sendiri", gambar_efek_glitch="efek_glitch",
                                        glithnya=[f"glitch_{i}" for i in range(6)])]),
        panel_fade("Panel_putih_flash", WHITE, "level_flash"),
        full("Panel_hitam_aja", comps=[image("putih", BLACK, raycast=True)], active=False),
        panel_fade("Panel_hitam_penutup_cerita", BLACK, "level_panel_tutup"),
    ]


def opening_fade():
    # Over everything: the scene opens from black.
    return full("Panel_hitam_pembuka", comps=[image("putih", BLACK), comp("Animator", controller="level_panel_buka")])


# ---- the editions ---------------------------------------------------------------

def touch_controls():
    stick = ui("joystick", (0, 0), None, (280, 280), (320, 320),
               comps=[image("joystick_pad", [1, 1, 1, 0.55], raycast=True), comp("PointerArea"),
                      comp("sc_JoyStick", bola_joystick="knob_joystick", characterControl="Player",
                           audio_suara_langkah="audio_suara_langkah"), comp("TouchStickOptions")],
               kids=[ui("knob_joystick", size=(140, 140), comps=[image("joystick_knob", [1, 1, 1, 0.8])])])
    look = ui("TouchField", (0.35, 0), (1, 1), (0, 0), (0, 0),
              comps=[image(None, [1, 1, 1, 0], raycast=True), comp("PointerArea"), comp("FixedTouchField")])
    interact = ui("tombol_interact", (1, 0), None, (-230, 340), (210, 210),
                  comps=[image("tombol", [1, 1, 1, 100 / 255], raycast=True),
                         button(on_press=[bind("Player", "interact")], on_release=[bind("Player", "fungsi_tombol_up_interak")])],
                  kids=[ui("gambar_tangan_interact", size=(120, 120), comps=[image("ikon_interact", [84 / 255, 84 / 255, 84 / 255, 200 / 255])]),
                        ui("text_interact", pos=(0, -130), size=(300, 44), comps=[label("", 30)])])
    run = icon_button("tombol_lari", (1, 0), (-460, 170), (160, 160), "ikon_lari",
                      presses=[bind("Player", "fungsi_tombol_lari", 1)], releases=[bind("Player", "fungsi_tombol_lari", 0)])
    crouch = icon_button("tombol_jongkok", (1, 0), (-230, 110), (150, 150), "ikon_jongkok",
                         presses=[bind("Player", "fungsi_tombol_jongkok", 1)], releases=[bind("Player", "fungsi_tombol_jongkok", 0)])
    pause = icon_button("tombol_pause", (1, 1), (-90, -90), (110, 110), "ikon_pause", [bind("sc_dialog", "fungsi_tombol_pause")])
    return [look, stick, ui("tombol_2x_interact", (0, 0), (1, 1), size=(0, 0), kids=[interact, run, crouch]), pause]


def desktop_hints():
    hints = [("interact", "INTERACT", "INTERAKSI"), ("run", "RUN", "LARI"), ("crouch", "CROUCH", "JONGKOK"),
             ("item_1 item_2 item_3", "ITEMS", "BARANG"), ("pause", "PAUSE", "JEDA")]
    kids = []
    for i, (action, en, id) in enumerate(hints):
        kids.append(ui(f"hint_{i}", (1, 0), None, (-200, 60 + i * 46), (360, 42),
                       comps=bound_key(action, "{key}  " + en, "{key}  " + id, 26, [1, 1, 1, 0.75], h="right")))
    kids.append(ui("text_interact", (0.5, 0.5), None, (0, 70), (400, 44), comps=[label("", 30)]))
    return [ui("petunjuk_tombol", (0, 0), (1, 1), size=(0, 0), kids=kids)]


def game_canvas(desktop):
    if desktop:
        hud = hud_common() + slots(desktop) + desktop_hints()
    else:
        # The look area and the stick lie under everything else (later siblings
        # are on top), so the slots and the buttons stay pressable.
        look_and_stick, buttons = touch_controls()[:2], touch_controls()[2:]
        hud = look_and_stick + hud_common() + slots(desktop) + buttons
    root = ui("Canvas_game", (0, 0), (1, 1), size=(0, 0),
              comps=[comp("Canvas", reference_resolution=[1920, 1080], match_width_or_height=0.5, sort_order=0)],
              kids=[full("panel_tombol2x_item_cekpoint_progress", kids=hud), dialog_panel(desktop), book_panel(desktop)]
              + overlays() + pause_and_game_over(desktop) + [opening_fade()])
    from level_options import options_screen
    return [root, options_screen(desktop)[1]]
