/*
 * Holds the menu's wording as constant tables and picks one by language and edition. The prologue
 * depends on the language alone. Both choices take a plain flag, so whatever is not Indonesian
 * comes out in English.
 */
#include "frontend/main_menu_texts.h"

namespace game::menu_texts {
namespace {

// The strings are matched to the members of Captions by position. Two swapped entries would still
// compile but put the wrong words on the buttons, so all four tables must keep the same order.
constexpr Captions kEnglish = {"PLAY GAME", "CONTINUE", "LANGUAGE", "EXIT GAME", "ENGLISH", "INDONESIAN", "BACK"};
constexpr Captions kIndonesian = {"MAINKAN", "LANJUTKAN", "BAHASA", "KELUAR", "INGGRIS", "INDONESIA", "KEMBALI"};
// The desktop menu offers a fresh start where the touch one says play.
constexpr Captions kEnglishDesktop = {"NEW GAME", "CONTINUE", "LANGUAGE", "EXIT GAME", "ENGLISH", "INDONESIAN", "BACK"};
constexpr Captions kIndonesianDesktop = {"MAIN BARU", "LANJUTKAN", "BAHASA", "KELUAR", "INGGRIS", "INDONESIA", "KEMBALI"};

}  // namespace

// The reference is to a constant table that lives as long as the program, so callers may keep it.
const Captions& captions(bool indonesian, bool desktop) {
  if (desktop) return indonesian ? kIndonesianDesktop : kEnglishDesktop;
  return indonesian ? kIndonesian : kEnglish;
}

std::string prologue_title(bool indonesian) { return indonesian ? "Prolog" : "Prologue"; }

std::string prologue_text(bool indonesian) {
  // Adjacent literals are joined with nothing between them, so a line broken between words must
  // end in its own space. The blank line between the two paragraphs is the separate "\n\n" piece.
  if (indonesian)
    return "Nama saya John, saya telah menjadi pengangguran selama 2 tahun lebih. Beberapa bulan yang lalu saya "
           "menjadi seorang gelandangan. Keluarga saya pergi meninggalkan saya. Tak ada uang, tak ada keluarga, tak "
           "ada harapan. Saya telah dikutuk dunia"
           "\n\n"
           "Hingga di suatu hari, saya bertemu dengan orang baik. Ia menawari saya sebuah pekerjaan. Saya ditawari "
           "pekerjaan di sebuah gudang. Tentu saja saya dengan senang hati menerimanya. Dan hari ini adalah hari "
           "pertama saya bekerja";
  return "My name is John, I have been unemployed for more than 2 years. And a few months ago I became homeless. My "
         "family left me. No money, no family, and no hope. I have been cursed by the world"
         "\n\n"
         "Until one day, I met a good person.He offered me a job. I was offered a job in a warehouse. Of course I "
         "gladly accepted it. And today is my first day of work";
}

}  // namespace game::menu_texts
