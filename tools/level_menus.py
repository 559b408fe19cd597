"""The scenes before play: splash, main menu (both editions) and the loading
screen. Every caption the menu controller rewrites starts empty; the ones it
never touches carry their text here."""
from level_build import audio, comp, obj
from level_options import options_button, options_screen
from level_ui import (BLACK, WHITE, YELLOW, bind, bound_key, button, debug_hud, focus_list, full, image, label, panel_fade,
                      ui, words)


def canvas(kids, name="Canvas"):
    return ui(name, (0, 0), (1, 1), size=(0, 0),
              comps=[comp("Canvas", reference_resolution=[1920, 1080], match_width_or_height=0.5)], kids=kids)


def menu_camera():
    return obj("Main Camera", pos=(0, 1.6, -6), tag="MainCamera",
               comps=[comp("Camera", fov=60, clear_color=[0.01, 0.01, 0.015, 1]), comp("AudioListener")])


def splash(desktop):
    s = "_PC" if desktop else ""
    return [menu_camera(), obj("splash", comps=[comp("sc_splashscreen" + s)]),
            canvas([full("latar", comps=[image("putih", BLACK)]),
                    ui("logo", size=(1024, 512), comps=[image("logo", preserve_aspect=True)]),
                    ui("keterangan", (0.5, 0), None, (0, 80), (1200, 40),
                       comps=words("a short horror story", "kisah horor pendek", 26, [0.6, 0.6, 0.6, 1]))])]


def menu_button(name, pos, caption_label, clicks):
    return ui(name, (0.5, 0.5), None, pos, (520, 96),
              comps=[image("tombol", WHITE, raycast=True), button(clicks)],
              kids=[ui(caption_label, (0, 0), (1, 1), size=(0, 0), comps=[label("", 38, WHITE, bold=True)])])


def main_menu(desktop):
    s = "_PC" if desktop else ""
    m = "menu"
    # The keyboard's and controller's focus starts on NEW GAME, goes down the
    # column, then to OPTIONS in the corner and the links.
    main_order = ["tombol_new_game", "tombol_load_game", "tombol_pilih_bahasa", "tombol_exit_game", "tombol_opsi",
                  "tombol_link_1", "tombol_link_2", "tombol_link_3"]
    main_buttons = ui("Button2x_utama", (0, 0), (1, 1), size=(0, 0), comps=[focus_list(main_order)], kids=[
        menu_button("tombol_new_game", (0, -40), "text_new_game", [bind(m, "fungsi_tombol_new_game")]),
        menu_button("tombol_load_game", (0, -150), "text_load_game",
                    [bind(m, "fungsi_tombol_load_game"), bind(m, "fungsi_tombol_lanjut")]),
        menu_button("tombol_pilih_bahasa", (0, -260), "text_pilih_bahasa", [bind(m, "fungsi_tombol_pilih_bahasa")]),
        menu_button("tombol_exit_game", (0, -370), "text_exit_game", [bind(m, "fungsi_tombol_exit_game")]),
        # In the top-right corner, and hidden with the main buttons once a new game starts.
        options_button("tombol_opsi", (-210, -70), (340, 84), anchor=(1, 1))])
    language = ui("Button2x_pilih_bahasa", (0, 0), (1, 1), size=(0, 0), kids=[
        menu_button("tombol_inggris", (0, -40), "text_inggris", [bind(m, "fungsi_tombol_bahasa_inggris")]),
        menu_button("tombol_indonesia", (0, -150), "text_indonesia", [bind(m, "fungsi_tombol_bahasa_indonesia")]),
        menu_button("tombol_back", (0, -260), "text_back", [bind(m, "munculkan_tombol2x_utama")])])
    links = ui("Button2x_donate", (1, 0), None, (-200, 140), (320, 220), kids=[
        ui(f"tombol_link_{i}", (0.5, 0.5), None, (0, 140 - i * 70), (300, 60),
           comps=[image("tombol", [1, 1, 1, 0.6], raycast=True), button([bind(m, "OpenURL", i)])],
           kids=[ui(f"teks_link_{i}", (0, 0), (1, 1), size=(0, 0), comps=words(en, id, 24))])
        for i, en, id in ((1, "RATE", "NILAI"), (2, "SUPPORT", "DUKUNG"), (3, "DONATE", "DONASI"))])
    hint = (bound_key("confirm", "Press {Key} to continue", "Tekan {Key} untuk lanjut", 32, [0.8, 0.8, 0.8, 1]) if desktop
            else words("Tap to continue", "Ketuk untuk lanjut", 32, [0.8, 0.8, 0.8, 1]))
    prolog_kids = [
        ui("text_judul_prolog", (0.5, 1), None, (0, -140), (1400, 80), comps=[label("", 56, YELLOW, bold=True)]),
        ui("text_isi_prolog", (0.5, 0.5), None, (0, 0), (1400, 560), comps=[label("", 36, WHITE, h="left", v="top")]),
        ui("Text_enter_continue", (0, 0), (1, 1), size=(0, 0),
           comps=[image(None, [0, 0, 0, 0], raycast=not desktop)]
           + ([] if desktop else [button([bind(m, "fungsi_tombol_lanjut")])]),
           kids=[ui("teks_enter_continue", (0.5, 0), None, (0, 90), (900, 50), comps=hint)]),
    ]
    prolog = full("Panel_prolog", comps=[image("putih", BLACK), comp("Animator", controller="level_panel_muncul"),
                                         comp("CanvasGroup", alpha=0)], kids=prolog_kids)
    kids = [full("latar_menu", comps=[image("putih", [0.03, 0.03, 0.04, 1])]),
            ui("logo_menu", (0.5, 1), None, (0, -250), (840, 420), comps=[image("logo", preserve_aspect=True)]),
            ui("Image_tarsimbelo", (0, 0), None, (170, 70), (260, 60),
               comps=words("the First Day team", "tim First Day", 24, [0.55, 0.55, 0.55, 1], bold=True)),
            debug_hud([ui("text_test", (0, 1), None, (120, -30), (220, 30), comps=[label("", 20, [0.6, 0.6, 0.6, 1], h="left")])]),
            main_buttons, language, links]
    if not desktop:
        # Asked over a veil: nothing of the menu shows round it.
        kids.append(full("panel_rating", comps=[image("putih", [0, 0, 0, 0.9], raycast=True),
                                                comp("Animator", controller="level_panel_muncul"),
                                                comp("CanvasGroup", alpha=1)], kids=[
            ui("kotak_rating", size=(900, 420), comps=[image("tombol", [0, 0, 0, 0.9])], kids=[
                ui("teks_rating", pos=(0, 90), size=(800, 160),
                   comps=words("Enjoyed the game? Rate us!", "Suka permainannya? Beri kami nilai!", 40)),
                ui("tombol_rate_us", pos=(-200, -120), size=(320, 90),
                   comps=[image("tombol", YELLOW, raycast=True), button([bind(m, "fungsi_tombol_rate_us")])],
                   kids=[ui("teks_rate_us", (0, 0), (1, 1), size=(0, 0), comps=words("RATE", "NILAI", 34, BLACK, bold=True))]),
                ui("tombol_later_rate_us", pos=(200, -120), size=(320, 90),
                   comps=[image("tombol", WHITE, raycast=True), button([bind(m, "fungsi_tombol_later_rate_us")])],
                   kids=[ui("teks_later_rate_us", (0, 0), (1, 1), size=(0, 0), comps=words("LATER", "NANTI", 34))])])]))
    # A new game darkens the menu, plays the title over it, then shows the prologue.
    kids += [panel_fade("Panel_hitam", BLACK, "panel_fade"),
             ui("judul_game", size=(1000, 500), comps=[image("logo", preserve_aspect=True),
                                                      comp("Animator", controller="level_judul")]), prolog]
    options_panel, screen = options_screen(desktop)
    kids.append(options_panel)
    fields = dict(Button2x_utama="Button2x_utama", Button2x_pilih_bahasa="Button2x_pilih_bahasa",
                  Image_tarsimbelo="Image_tarsimbelo", Button2x_donate="Button2x_donate", Panel_prolog="Panel_prolog",
                  Text_enter_continue="Text_enter_continue", anim_cc_panel_hitam="Panel_hitam",
                  anim_cc_text_game="judul_game", anim_cc_panel_prolog="Panel_prolog", audio_tombol="menu",
                  suara_klik="klik")
    if not desktop:
        fields.update(panel_rating="panel_rating", anim_cc_rate_us="panel_rating")
    menu = obj(m, comps=[comp("sc_main_menu" + s, **fields), comp("AudioSource", play_on_awake=False)])
    extra = [] if desktop else [obj("banner", comps=[comp("banner_iklan", adUnitId="ca-app-pub-test/banner")])]
    music = audio("musik_menu", "musik_menu", loop=True, play=True, spatial=False, volume=0.6)
    return [menu_camera(), menu, music, screen] + extra + [canvas(kids)]


def loading_screen():
    return [menu_camera(), canvas([
        full("latar", comps=[image("putih", BLACK)]),
        ui("m_Text", (0.5, 0), None, (0, 160), (900, 60), comps=[label("Loading...", 40)]),
        ui("tombol_lanjut", (0.5, 0), None, (0, 60), (420, 80),
           comps=[image("tombol", WHITE, raycast=True), button([bind("loading", "fungsi_tombol_lanjut")])],
           kids=[ui("teks_lanjut", (0, 0), (1, 1), size=(0, 0), comps=words("CONTINUE", "LANJUTKAN", 32))])]),
        obj("loading", comps=[comp("LoadAsyncScene", m_Text="m_Text")])]
