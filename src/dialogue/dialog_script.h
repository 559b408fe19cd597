// The dialogue script: every line of the story keyed by (dialogue id, line
// index), with its speaker, both languages and the actions that go with it.
// The presenter (sc_dialog::ini_dialognya) looks a line up here and runs it.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "shared/edition.h"

namespace game {
class sc_dialog;
}

namespace game::naskah {

using Aksi = void (*)(sc_dialog&);
using Syarat = bool (*)(const sc_dialog&);

// Who says a line, labelled as the player reads it in each language.
struct Pembicara {
  const char* inggris;
  const char* indonesia;
  const char* label(bool bahasa_indonesia) const { return bahasa_indonesia ? indonesia : inggris; }
};

inline constexpr Pembicara kSaya{"Me:", "Saya"};  // also the label before anyone has spoken
inline constexpr Pembicara kSenior{"Senior:", "Senior:"};
inline constexpr Pembicara kPria{"Mysterious man:", "Pria misterius:"};

// A line (speaker and texts) or, without a speaker, an entry that only acts:
// the closing of a dialogue, the final choice, the flash, an ending.
struct Entri {
  static constexpr int kMaksAksi = 6;

  int id = 0;
  int ke = 0;
  const Pembicara* pembicara = nullptr;
  const char* inggris = "";
  const char* indonesia = "";
  std::array<Aksi, kMaksAksi> sebelum{};  // run before the text is set
  std::array<Aksi, kMaksAksi> sesudah{};  // run after it (or alone, without a speaker)
  std::optional<Edition> edisi;  // the only edition the entry belongs to; none: both
  Syarat syarat = nullptr;  // the entry applies only while this holds

  bool baris() const { return pembicara != nullptr; }

  constexpr Entri dulu(std::initializer_list<Aksi> aksi) const { return with(&Entri::sebelum, aksi); }
  constexpr Entri lalu(std::initializer_list<Aksi> aksi) const { return with(&Entri::sesudah, aksi); }
  constexpr Entri hanya(Edition e) const {
    Entri copy = *this;
    copy.edisi = e;
    return copy;
  }
  constexpr Entri jika(Syarat s) const {
    Entri copy = *this;
    copy.syarat = s;
    return copy;
  }

 private:
  constexpr Entri with(std::array<Aksi, kMaksAksi> Entri::*list, std::initializer_list<Aksi> aksi) const {
    Entri copy = *this;
    int i = 0;
    for (Aksi a : aksi) (copy.*list)[i++] = a;
    return copy;
  }
};

// Every entry of both editions, in story order.
std::span<const Entri> semua();

// The entry for the presenter's current (id_dialog, dialog_ke) in its edition
// and state; nullptr when that pair has none.
const Entri* cari(const sc_dialog& d);

// Sets str_dialog and nama_orangnya from a line and runs the entry's actions.
void jalankan(const Entri& entri, sc_dialog& d);

}  // namespace game::naskah
