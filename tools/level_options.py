"""The options screen (canvas 1920 x 1080, laid out inside the shortest
height, 935 units at 21:9): a tab per section, a row per option with its
caption, value and the buttons that step it, and the brightness calibration
picture. The same screen opens from the main menu and from the pause panel;
the desktop edition has a section of keys to rebind."""
from level_build import comp, obj
from level_ui import BLACK, WHITE, YELLOW, bind, button, focus_list, full, image, label, ui, words

SCREEN = "opsi"  # the object carrying the screen's controller

# (option, format, step, English caption, Indonesian caption)
DISPLAY = [("display_mode", "choice", 1, "DISPLAY MODE", "MODE LAYAR"),
           ("vsync", "toggle", 1, "VERTICAL SYNC", "SINKRONISASI VERTIKAL"),
           ("render_scale", "percent", 10, "RENDER SCALE", "SKALA RENDER"),
           ("field_of_view", "degrees", 5, "FIELD OF VIEW", "BIDANG PANDANG"),
           ("brightness", "share", 0.05, "BRIGHTNESS", "KECERAHAN"),
           ("reduce_effects", "toggle", 1, "NO FLASHING OR SHAKING", "TANPA KEDIPAN DAN GUNCANGAN"),
           ("shadow_quality", "choice", 1, "SHADOWS", "BAYANGAN")]
SOUND = [("master_volume", "share", 0.1, "MASTER VOLUME", "VOLUME UTAMA"),
         ("effects_volume", "share", 0.1, "EFFECTS", "EFEK SUARA"),
         ("music_volume", "share", 0.1, "AMBIENCE AND MUSIC", "SUASANA DAN MUSIK"),
         ("voice_volume", "share", 0.1, "VOICES", "SUARA TOKOH")]
CONTROLS_DESKTOP = [("mouse_sensitivity", "times", 0.1, "MOUSE SENSITIVITY", "KEPEKAAN MOUSE"),
                    ("invert_y", "toggle", 1, "INVERT MOUSE Y", "BALIK SUMBU Y MOUSE")]
CONTROLS_TOUCH = [("touch_look_sensitivity", "times", 0.1, "LOOK SENSITIVITY", "KEPEKAAN PANDANGAN"),
                  ("touch_stick_size", "times", 0.1, "STICK SIZE", "UKURAN JOYSTICK"),
                  ("touch_stick_opacity", "share", 0.1, "STICK OPACITY", "OPASITAS JOYSTICK")]
# A game controller's, in both editions, under their own heading in the controls.
CONTROLLER = [("stick_sensitivity", "times", 0.1, "STICK SENSITIVITY", "KEPEKAAN STIK"),
              ("stick_invert_y", "toggle", 1, "INVERT STICK Y", "BALIK SUMBU Y STIK"),
              ("stick_dead_zone", "share", 0.05, "STICK DEAD ZONE", "ZONA MATI STIK")]
TEXT = [("text_size", "choice", 1, "TEXT SIZE", "UKURAN TEKS")]
# The desktop's actions, in the order of the engine's key table.
KEYS = [("forward", "MOVE FORWARD", "MAJU"), ("back", "MOVE BACK", "MUNDUR"), ("left", "MOVE LEFT", "KE KIRI"),
        ("right", "MOVE RIGHT", "KE KANAN"), ("run", "RUN", "LARI"), ("crouch", "CROUCH", "JONGKOK"),
        ("interact", "INTERACT", "INTERAKSI"), ("item_1", "ITEM 1", "BARANG 1"), ("item_2", "ITEM 2", "BARANG 2"),
        ("item_3", "ITEM 3", "BARANG 3"), ("next", "NEXT LINE", "DIALOG BERIKUTNYA"), ("pause", "PAUSE", "JEDA"),
        ("confirm", "CONFIRM", "KONFIRMASI"), ("choice_yes", "CHOICE: JOIN THEM", "PILIHAN: BERGABUNG"),
        ("choice_no", "CHOICE: HIT HIM", "PILIHAN: PUKUL DIA")]

DIM = [1, 1, 1, 0.25]
ROW_TOP, ROW_GAP = 215, 74


def small_button(name, pos, size, caption, clicks, color=DIM):
    return ui(name, pos=pos, size=size, comps=[image("tombol", color, raycast=True), button(clicks)],
              kids=[ui(name + "_teks", (0, 0), (1, 1), size=(0, 0), comps=[label(caption, 34, WHITE, bold=True)])])


def highlight(name):
    # Lit by the screen while its row or button has the keyboard's focus.
    return full(name, comps=[image("putih", [1, 0.85, 0.2, 0])])


def option_row(option, fmt, step, en, id, pos, width=1100, height=64):
    n = f"opsi_{option}"
    row = comp("OptionRow", opsi=option, format=fmt, langkah=step, teks=n + "_teks", nilai=n + "_nilai",
               sorotan=n + "_sorot", layar=SCREEN)
    kids = [highlight(n + "_sorot"),
            ui(n + "_teks", (0, 0.5), None, (24, 0), (width * (0.5 if fmt == "key" else 0.55), 60), pivot=(0, 0.5),
               comps=words(en, id, 30, WHITE, h="left"))]
    if fmt == "key":
        kids.append(ui(n + "_tombol", (1, 0.5), None, (-190, 0), (340, 52),
                       comps=[image("tombol", DIM, raycast=True), button([bind(n, "fungsi_tombol_ganti")])],
                       kids=[ui(n + "_nilai", (0, 0), (1, 1), size=(0, 0), comps=[label("", 28, YELLOW, bold=True)])]))
    else:
        kids += [small_button(n + "_kurang", (width * 0.5 - 420, 0), (64, 56), "<", [bind(n, "fungsi_tombol_kurang")]),
                 ui(n + "_nilai", pos=(width * 0.5 - 240, 0), size=(280, 56),
                    comps=[image(None, [0, 0, 0, 0], raycast=True), button([bind(n, "fungsi_tombol_ganti")]),
                           label("", 30, YELLOW, bold=True)]),
                 small_button(n + "_tambah", (width * 0.5 - 60, 0), (64, 56), ">", [bind(n, "fungsi_tombol_tambah")])]
    return ui(n, pos=pos, size=(width, height), comps=[row, image("putih", [1, 1, 1, 0.04])], kids=kids)


def section(name, rows, x=-120, extra=()):
    kids = [option_row(*r, pos=(x, ROW_TOP - i * ROW_GAP)) for i, r in enumerate(rows)]
    return full(name, kids=kids + list(extra))


def controls_section(rows):
    # The pointer's rows, a heading, then the controller's rows below it.
    heading_at = len(rows)
    kids = [option_row(*r, pos=(-120, ROW_TOP - i * ROW_GAP)) for i, r in enumerate(rows)]
    kids.append(ui("judul_kontroler", pos=(-120, ROW_TOP - heading_at * ROW_GAP - 8), size=(1100, 50),
                   comps=words("CONTROLLER", "KONTROLER", 30, YELLOW, h="left", bold=True)))
    kids += [option_row(*r, pos=(-120, ROW_TOP - (heading_at + 1 + i) * ROW_GAP)) for i, r in enumerate(CONTROLLER)]
    return full("bagian_kontrol", kids=kids)


def calibration():
    # A black square with a mark just above black, drawn at the chosen brightness.
    return ui("kalibrasi_kecerahan", pos=(670, 60), size=(280, 280), comps=[image("putih", [0.25, 0.25, 0.25, 1])], kids=[
        ui("latar_kalibrasi", size=(264, 264), comps=[image("putih", BLACK)]),
        ui("tanda_kalibrasi", size=(110, 110), comps=[image("titik", [0.045, 0.045, 0.05, 1])]),
        ui("teks_kalibrasi", pos=(0, -210), size=(300, 130),
           comps=words("Adjust the brightness until the mark is barely visible.",
                       "Atur kecerahan sampai tanda ini hampir tidak terlihat.", 24, [0.8, 0.8, 0.8, 1]))])


def text_sample():
    # A line as the dialogue box shows it, at the chosen size.
    return ui("contoh_teks", pos=(0, 130), size=(1300, 190), pivot=(0.5, 1),
              comps=[image("tombol", [0, 0, 0, 0.78]),
                     comp("TextSize", teks=["contoh_teks_nama", "contoh_teks_isi"])], kids=[
        ui("contoh_teks_nama", (0, 1), None, (30, -16), (700, 46), pivot=(0, 1),
           comps=words("Co-worker", "Rekan kerja", 34, YELLOW, h="left", bold=True)),
        ui("contoh_teks_isi", (0, 0), (1, 1), (0, -36), (-60, -92),
           comps=words("This is how big the words of the story are.", "Sebesar inilah kata-kata dalam cerita.",
                       34, WHITE, h="left", v="top"))])


def key_section():
    half = (len(KEYS) + 1) // 2
    rows = [option_row(f"key_{a}", "key", 1, en, id, pos=(-415 if i < half else 415, ROW_TOP - (i % half) * 64), width=800, height=58)
            for i, (a, en, id) in enumerate(KEYS)]
    reset = ui("tombol_reset_opsi", pos=(-300, -360), size=(520, 72),
               comps=[image("tombol", [0.5, 0.5, 0.5, 0.9], raycast=True), button([bind(SCREEN, "fungsi_tombol_reset_tombol")])],
               kids=[highlight("tombol_reset_opsi_sorot"),
                     ui("tombol_reset_opsi_teks", (0, 0), (1, 1), size=(0, 0),
                        comps=words("RESET KEYS", "KEMBALIKAN TOMBOL", 30, bold=True))])
    return full("bagian_tombol", kids=rows + [reset])


def options_panel(desktop):
    sections = [("bagian_tampilan", "DISPLAY", "TAMPILAN", section("bagian_tampilan", DISPLAY, extra=[calibration()])),
                ("bagian_suara", "SOUND", "SUARA", section("bagian_suara", SOUND)),
                ("bagian_kontrol", "CONTROLS", "KONTROL",
                 controls_section(CONTROLS_DESKTOP if desktop else CONTROLS_TOUCH))]
    if desktop:
        sections.append(("bagian_tombol", "KEYS", "TOMBOL", key_section()))
    sections.append(("bagian_teks", "TEXT", "TEKS", section("bagian_teks", TEXT, extra=[text_sample()])))
    n = len(sections)
    tabs = [ui(f"tab_{name}", pos=((i - (n - 1) / 2) * 310, 320), size=(290, 72),
               comps=[image("tombol", DIM, raycast=True), button([bind(SCREEN, "fungsi_tombol_bagian", i)])],
               kids=[ui(f"tab_{name}_teks", (0, 0), (1, 1), size=(0, 0), comps=words(en, id, 30, WHITE, bold=True))])
            for i, (name, en, id, _) in enumerate(sections)]
    back = ui("tombol_kembali_opsi", pos=(300 if desktop else 0, -360), size=(420, 72),
              comps=[image("tombol", WHITE, raycast=True), button([bind(SCREEN, "fungsi_tombol_tutup_opsi")])],
              kids=[highlight("tombol_kembali_opsi_sorot"),
                    ui("tombol_kembali_opsi_teks", (0, 0), (1, 1), size=(0, 0), comps=words("BACK", "KEMBALI", 32, bold=True))])
    kids = [ui("judul_opsi", pos=(0, 410), size=(900, 70), comps=words("OPTIONS", "PENGATURAN", 56, bold=True)),
            ui("sorotan_tab", pos=(0, 320), size=(n * 310 + 20, 88), comps=[image("putih", [1, 0.85, 0.2, 0])])]
    kids += tabs + [s for *_, s in sections]
    kids += [ui("teks_peringatan_opsi", pos=(0, -292), size=(1600, 40), comps=[label("", 28, [1, 0.35, 0.3, 1])]), back]
    if desktop:
        kids.append(ui("petunjuk_opsi", (0.5, 0), None, (0, 30), (1600, 34),
                       comps=words("\u2191 \u2193  choose    \u2190 \u2192  change    ENTER  select    ESC  back",
                                   "\u2191 \u2193  pilih    \u2190 \u2192  ubah    ENTER  pilih    ESC  kembali",
                                   24, [0.7, 0.7, 0.7, 1])))
    # The screen moves its own focus (OptionsScreen); a controller's D-pad, A and B reach it as menu actions.
    panel = full("Panel_opsi", active=False,
                 comps=[image("putih", [0.02, 0.02, 0.03, 1], raycast=True), focus_list([], own_focus=True)], kids=kids)
    return panel, [name for name, *_ in sections], [f"tab_{name}_teks" for name, *_ in sections]


def options_screen(desktop):
    """The panel (for a canvas) and the controller object (for the scene)."""
    panel, sections, tabs = options_panel(desktop)
    screen = obj(SCREEN, comps=[comp("OptionsScreen", Panel_opsi="Panel_opsi", bagian=sections, tab=tabs,
                                     sorotan_tab="sorotan_tab",
                                     tombol_bawah=(["tombol_reset_opsi"] if desktop else []) + ["tombol_kembali_opsi"],
                                     teks_peringatan="teks_peringatan_opsi", gambar_tanda="tanda_kalibrasi",
                                     audio_tombol=SCREEN, suara_klik="klik"),
                                comp("AudioSource", play_on_awake=False, spatial=False)])
    return panel, screen


def options_button(name, pos, size, anchor=(0.5, 0.5), font=32):
    return ui(name, anchor, None, pos, size,
              comps=[image("tombol", [0.45, 0.45, 0.5, 0.9], raycast=True), button([bind(SCREEN, "fungsi_tombol_buka_opsi")])],
              kids=[ui(name + "_teks", (0, 0), (1, 1), size=(0, 0), comps=words("OPTIONS", "PENGATURAN", font, bold=True))])
