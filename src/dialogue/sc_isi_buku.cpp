// Placeholder bodies so the game links while sc_isi_buku is being written.
#include "dialogue/sc_isi_buku.h"

namespace game {

void sc_isi_buku::awake() {}
void sc_isi_buku::update() {}
void sc_isi_buku::munculkan_buku() {}
void sc_isi_buku::fungsi_tombol_next_buku() {}
void sc_isi_buku::ganti_text_buku() {}
engine::Sequence sc_isi_buku::proses_fungsi_tombol_next_buku() { co_return; }

}
