// The story, line by line. Rows marked .hanya(desktop) / .hanya(sentuh) are the
// wordings and actions in which the two editions differ; a pair with no row
// leaves the previous line to be typed again.
#include "dialogue/dialog_script.h"

#include <algorithm>
#include <iterator>

#include "dialogue/dialog_actions.h"
#include "dialogue/panel_calls.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace game::naskah {

namespace {

// Pointers to the shared speaker constants, so a row stores an address and not a finished label.
// The label is picked later, in jalankan, because the same row serves both languages.
constexpr const Pembicara* saya = &kSaya;
constexpr const Pembicara* senior = &kSenior;
constexpr const Pembicara* pria = &kPria;
// Short forms for .hanya(). A row without .hanya() belongs to both editions, so these appear just
// where a wording or a step differs.
constexpr Edition sentuh = Edition::touch;
constexpr Edition desktop = Edition::desktop;

// Builds a plain line: both action lists empty, no edition and no condition, so it applies
// everywhere until .dulu(), .lalu(), .hanya() or .jika() is chained on. Each of those returns a
// changed copy, which is why the calls can be strung together inside a constexpr table. The texts
// are kept as bare pointers, so they must be string literals or live as long as the table.
constexpr Entri baris(int id, int ke, const Pembicara* siapa, const char* inggris, const char* indonesia) {
  Entri e;
  e.id = id;
  e.ke = ke;
  // Must not be null: the speaker is what makes Entri::baris() true. With a null here jalankan
  // would skip both texts and treat the row as one that only acts.
  e.pembicara = siapa;
  e.inggris = inggris;
  e.indonesia = indonesia;
  return e;
}

// An entry that only acts: a closing, the choice, the flash, an ending.
constexpr Entri aksi(int id, int ke, std::initializer_list<Aksi> langkah) {
  // The speaker is left null and both texts empty. That keeps jalankan from touching str_dialog,
  // so the last spoken line is not blanked when a dialogue closes.
  Entri e;
  e.id = id;
  e.ke = ke;
  // The steps go into the sesudah list, which has kMaksAksi = 6 slots. The closing (3, 3) fills
  // all six; a seventh step would write past the array, which stops the constexpr table from
  // compiling, so raise kMaksAksi first. A second .lalu() on the same row would start again at
  // slot 0 and overwrite the earlier steps, not add to them.
  return e.lalu(langkah);
}

// Within a dialogue the line indexes run from 0 without gaps, because lanjut_dialog moves on by
// adding 1; a new line in the middle means renumbering the rows after it, closing included. When
// two rows share a pair, the first that applies wins, so they must be told apart by .hanya() or
// .jika(). For example (52, 4) is split by edition and (71, 1) by punya_korek and tanpa_korek. The
// dialogue ids follow the story, not their numeric order, and the lookup does not rely on sorting.
constexpr Entri kNaskah[] = {
    // 51: meeting the co-worker; he sends the new man into the freezer.
    baris(51, 0, saya, "Excuse me, Sir", "Permisi pak"),
    baris(51, 1, senior, "Hmmm. Who are you ?", "Ya, kamu siapa ?").lalu({temen_menoleh}),
    baris(51, 2, saya, "I'm a new employee here. This is my first day",
          "Saya karyawan baru di sini. Ini hari pertama saya bekerja"),
    baris(51, 3, senior, "Oh, a new employee", "Oh anak baru"),
    baris(51, 4, saya, "Yes sir, my name is John. The boss told me to come here to help you",
          "Iya pak nama saya John. Bos tadi menyuruh saya ke sini untuk membantu anda"),
    baris(51, 5, senior, "That's right, your job is to carry the items in the freezer room",
          "Ya betul. Kamu di sini akan ditugaskan untuk mengangkut barang yang ada di ruangan freezer"),
    baris(51, 6, saya, "Yes sir, I'm ready to help you", "Iya pak, saya siap membantu anda"),
    baris(51, 7, senior, "Whatever, don't talk too much", "Sudah-sudah, jangan banyak bicara"),
    baris(51, 8, senior, "Now, go into the freezer room. Take several boxes of kadavirma and take them out",
          "Sekarang, masuklah ke ruangan freezer. Ambil beberapa box kadavirma lalu bawa keluar"),
    baris(51, 9, saya, "Kadavirma ? What is that, sir ?", "Kadavirma ? Apa itu pak ?"),
    baris(51, 10, senior, "Don't ask too many questions. Just do it", "Sudah kamu jangan banyak tanya. Cari saja di dalam"),
    baris(51, 11, saya, "Oh ok", "Oh ok"),
    aksi(51, 12, {tutup, tugas_cari_kadavirma, temen_ke_tombol_pintu, pulihkan_kecepatan}),

    // 0: the first corpse.
    baris(0, 0, saya, "What is this ?", "Apa ini ?"),
    baris(0, 1, saya, "WTH ! A human corpse !", "Astaga ! Mayat manusia !"),
    baris(0, 2, saya, "I have to get out of here now !", "Saya harus keluar dari sini sekarang !"),
    aksi(0, 3, {tutup, pintu_freezer_bisa_dicoba, tugas_kembali_ke_pintu, mayat_tidak_bisa_diperiksa, pulihkan_kecepatan}),

    // 1: the freezer door is locked and nobody hears him.
    baris(1, 0, saya, "It's locked !", "Terkunci !"),
    baris(1, 1, saya, "Hey sir ! please open the door !", "Hei pak, tolong buka pintunya !").lalu({gedor_pintu}),
    baris(1, 2, saya, "Help ! There's a human corpse in here !", "Tolong ! Ada mayat seseorang di dalam sini !"),
    baris(1, 3, saya, "Helloooo ! Open the door !", "Woiii ! Bukaaaa !").lalu({gedor_pintu}),
    baris(1, 4, saya, "Shit ! No one heard me !", "Sialan ! Tak ada yang mendengar saya !"),
    baris(1, 5, saya, "I have to find a way to open this door", "Saya harus cari cara untuk membuka pintu ini"),
    aksi(1, 6, {tutup, pintu_freezer_selesai, kotak_sakelar_bisa_dipakai, pulihkan_kecepatan, tugas_cari_pembuka_pintu}),

    // 2: the manual door opener is a locked fuse box.
    baris(2, 0, saya, "It looks like this box is for a manual door opener",
          "Sepertinya kotak ini untuk pembuka pintu manual").lalu({cek_linggis}),
    baris(2, 1, saya, "This box is locked", "Kotak ini terkunci").lalu({cek_linggis}),
    baris(2, 2, saya, "I need a tool to open it", "Saya butuh sesuatu untuk membukanya"),
    aksi(2, 3, {tutup, tugas_buka_kotak, sakelar_boleh_dibuka, pasang_pemicu_monster, pulihkan_kecepatan}),

    // 72: leaving the box, he hears the monster for the first time.
    baris(72, 0, saya, "What the f#uck !!!!", "Anj*ng !!!!"),
    baris(72, 1, saya, "What is that noise ?", "Suara apa itu ?"),
    aksi(72, 2, {tutup, monster_muncul, monster_bersuara, pemain_boleh_jalan, pulihkan_kecepatan}),

    // 3: the opened box has no fuses.
    baris(3, 0, saya, "This thing doesn't work", "Kotak ini tidak bisa digunakan"),
    baris(3, 1, saya, "No fuses in here", "Sekringnya tidak ada"),
    baris(3, 2, saya, "I had to find 3 fuses to get it to work", "Saya harus mencari 3 skering untuk bisa mengaktifkannya"),
    aksi(3, 3, {tutup, tugas_cari_sekring, simpan_cek_point_1, simpan_monster_muncul, simpan_isi_slot, pulihkan_kecepatan}),

    // 71: the fuses are frozen in ice.
    baris(71, 0, saya, "It's frozen", "Benda ini membeku").lalu({cek_korek}),
    baris(71, 1, saya, "I have to use a lighter to melt it", "Saya harus gunakan korek untuk mencairkannya")
        .jika(punya_korek).lalu({sudah_melihat_es}),
    baris(71, 1, saya, "I have to find a lighter to melt it", "Saya harus mencari korek untuk mencairkannya")
        .jika(tanpa_korek).lalu({mayat_bisa_diperiksa, sudah_melihat_es}),
    aksi(71, 2, {simpan_sudah_melihat_es, tutup, pulihkan_kecepatan}),

    // 52: back outside without having read the book; the co-worker laughs at him.
    baris(52, 0, senior, "Hey ! Why are you running like that ?", "Loh, kenapa kamu lari-lari seperti itu ?")
        .dulu({monster_hilang, sembunyikan_tugas}).lalu({ganti_ke_ruangan_lain}),
    baris(52, 1, saya, "Damn you ! Why don't you open the door ?", "Sialan kau ! Kenapa kamu tidak membuka pintu ?"),
    baris(52, 2, saya, "I've been banging hard on the door", "Saya sudah menggedor-gedor pintu tadi"),
    baris(52, 3, senior, "Huh ? I didn't hear anything", "Wah saya tidak mendengar apa-apa tuh"),
    baris(52, 4, saya, "You're useless ! Don't just watch television !",
          "Makanya kerja jangan malah nonton pertandingan sepakbola !").hanya(sentuh),
    baris(52, 4, saya, "You're useless ! Don't just watch TV !",
          "Makanya kerja jangan malah nonton pertandingan sepakbola !").hanya(desktop),
    baris(52, 5, saya, "You didn't know there was a scary monster in the freezer?",
          "Kamu tidak tahu di dalam ada mahluk mengerikan ?"),
    baris(52, 6, senior, "Huh ? What are you talking about ?", "Hah ? Apa yang kamu katakan ?"),
    baris(52, 7, saya, "There's a monster in there!", "Ada monster di dalam sana !").hanya(sentuh),
    baris(52, 7, saya, "There's a monster in there !", "Ada monster di dalam sana !").hanya(desktop),
    baris(52, 8, senior, "You're crazy ! I wonder why the boss wants to employ you here",
          "Kau sudah gila. Saya jadi heran kenapa bos mau menerimamu bekerja di sini"),
    baris(52, 9, senior, "So where are the things you should bring ?", "Terus mana barang yang harusnya kamu bawa ?"),
    baris(52, 10, saya, "You don't believe me ? Ok. Let's go into the freezer together",
          "Kau tidak percaya ? Ayo kita masuk ruangan freezer bersama-sama"),
    baris(52, 11, senior, "Tch, you f*cking useless ! OK, Let's go inside !",
          "Cih, kamu anak baru menyusahkan saja ! Ayo kita ke dalam !"),
    // The monster is gone from here on in this branch: its speed stays 0.
    aksi(52, 12, {tutup, tugas_cari_kadavirma, temen_jalan_ke_freezer, monster_hilang, buka_penutup_pintu_freezer}),

    // 61: the kadavirma boxes are real, in a freezer that looks different.
    baris(61, 0, saya, "Kadavirma ? Premium Pork ?", "Kadavirma ? Daging babi premium ?"),
    baris(61, 1, saya, "This thing actually exists", "Ternyata benda ini benar-benar ada"),
    baris(61, 2, saya, "What actually happened?", "Apa yang sebenarnya terjadi ?").hanya(sentuh),
    baris(61, 2, saya, "What actually happened here ?", "Apa yang sebenarnya terjadi ?").hanya(desktop),
    baris(61, 3, saya, "This room looks different", "Ruangan ini pun berbeda sekali").hanya(sentuh),
    baris(61, 3, saya, "This freezer looks different", "Ruangan ini pun berbeda sekali").hanya(desktop),
    baris(61, 4, saya, "Maybe I'm just hallucinating", "Mungkin saya hanya berhalusinasi").hanya(sentuh),
    baris(61, 4, saya, "Did I hallucinate ?", "Apakah saya tadi berhalusinasi ?").hanya(desktop),
    baris(61, 5, saya, "Whatever. I'd better hurry up and do this job", "Sebaiknya saya cepat-cepat mengerjakan tugas ini"),
    aksi(61, 6, {tutup, tugas_kumpulkan_kadavirma}),

    // 53: back outside having read the book; the co-worker reveals the cult.
    baris(53, 0, senior, "Hey you! How did you get out?", "Hei kau ! Bagaimana kamu bisa keluar ?")
        .dulu({monster_hilang, sembunyikan_tugas}),
    baris(53, 1, saya, "Damn you ! Why do you want to trap me ?", "Sialan kau ! Kenapa kamu mau menjebakku ?"),
    baris(53, 2, saya, "Do you want me to be a sacrifice ?", "Kau ingin saya menjadi tumbal di sana ?"),
    baris(53, 3, senior, "Oh, you've met Him", "Oh, kau sudah bertemu dengannya ?"),
    baris(53, 4, senior, "He is our God ! He is the one who will grant all our wishes",
          "Dialah dewa kami ! Dialah yang akan mengabulkan segala permintaanmu"),
    baris(53, 5, senior, "You've seen Him and it's still alive. It is a sign that you have passed the test. Congratulations",
          "Kau sudah melihatnya dan masih hidup. Itu artinya kau telah lulus ujian"),
    baris(53, 6, senior, "Join us", "Bergabunglah bersama kami"),
    baris(53, 7, senior, "What do you want ? Wealth ? A happy life ? Girls ? He can grant it all",
          "Kau ingin apa ? Kekayaan ? Hidup bahagia ? Itu semua bisa ia kabulkan"),
    baris(53, 8, senior, "Come join us", "Ayo bergabung bersama kami"),
    aksi(53, 9, {tampilkan_pilihan}).hanya(sentuh),
    aksi(53, 9, {tampilkan_pilihan_keyboard}).hanya(desktop),

    // 54: joining the cult.
    baris(54, 0, senior, "Great, welcome to join my brother !", "Bagus, selamat bergabung bersama kami"),
    baris(54, 1, senior, "I'm sure you've read our satanic bible", "Saya yakin kau sudah membaca kitab satanic kami"),
    baris(54, 2, senior, "Our God is real, He's here. He can grant any wish of his people who believe in Him",
          "Dewa kami nyata, dia ada di sini. Dia bisa mengabulkan apapun permintaan umatnya"),
    baris(54, 3, senior, "You definitely want to be rich, right ?", "Kau pasti mau kaya raya kan ?"),
    baris(54, 4, senior, "Hahahaha", "Hahahaha"),
    baris(54, 5, senior, "Okay, now go out of this warehouse. Recruit someone to be a sacrifice",
          "Baiklah, sekarang kamu pergilah keluar. Rekrut seseorang untuk menjadi tumbal"),
    baris(54, 6, senior, "Our God require sacrifices", "Dewa kita membutuhkan persembahan"),
    aksi(54, 7, {agen_masuk}),

    // 55: the agent of the secret state service, and his flash device.
    baris(55, 0, senior, "Hey Sir, this is a closed area. Who are you?", "Hei pak, ini area tertutup. Anda siapa ?")
        .lalu({temen_lihat_agen, agen_lihat_temen, kamera_ke_temen}),
    baris(55, 1, pria, "I'm from secret state intelligence. I'm looking for an alien here",
          "Saya dari intelegen rahasia negara. Saya sedang mencari sesosok alien di sini").lalu({kamera_ke_agen}),
    baris(55, 2, senior, "Secret intelligence ? Alien ?", "Intelegen rahasia ? Alien ?").lalu({kamera_ke_temen}),
    baris(55, 3, senior, "What are you talking about ? There's no alien here", "Bicara apa kau ? Tidak ada alien di sini")
        .lalu({kamera_ke_temen}),
    baris(55, 4, pria, "I got information, there is a man-eating monster in this warehouse",
          "Saya mendapat informasi bahwa di gudang ini ada sesosok monster pemakan manusia").lalu({kamera_ke_agen}),
    baris(55, 5, senior, "Are you crazy ?!", "Apa kau sudah gila ?!").lalu({kamera_ke_temen}),
    baris(55, 6, pria, "Hmmm.. Looks like you're an old employee here, huh?",
          "Hmmm.. Sepertinya kau karyawan lama di sini ya ?").lalu({kamera_ke_agen}),
    baris(55, 7, pria, "I've met your boss. I've done a short interrogation",
          "Saya sudah bertemu dengan boss mu. Saya sudah melakukan interogasi singkat"),
    baris(55, 8, pria, "Your boss says the monster is in this freezer room",
          "Bosmu mengatakan sosok monster itu ada di dalam ruangan freezer ini"),
    baris(55, 9, pria, "It was so funny when he thought the alien was a god",
          "Lucu sekali saat ia mengira bahwa sosok alien itu adalah sesosok dewa"),
    baris(55, 10, pria, "He believes that by sacrificing 7 people all his wishes will come true",
          "Ia percaya dengan mengorbankan 7 manusia maka segala keinginannya akan terwujud"),
    baris(55, 11, senior, "You talking nonsense, are you drunk ?", "Apa yang kau bicarakan ? Kau ini berbicara melantur")
        .lalu({kamera_ke_temen}),
    baris(55, 12, pria, "And you, you must be a new employee here. Have you met the monster ?",
          "Dan kau, kau pasti karyawan baru di sini. Apakah kamu sudah bertemu dengan monster itu ?")
        .lalu({temen_lihat_agen, agen_lihat_player, kamera_ke_agen}),
    baris(55, 13, saya, "Yes, I met it. I almost got eaten", "Iya, saya tadi hampir dimakan olehnya")
        .lalu({temen_lihat_player}),
    baris(55, 14, pria, "You're lucky to be alive", "Kamu beruntung masih hidup"),
    baris(55, 15, senior, "Hey, don't say stupid things, you idiot !", "Hei, jangan mengatakan hal yang tidak-tidak, bodoh")
        .lalu({kamera_ke_temen}),
    baris(55, 16, pria, "Okay, okay. Calm down. Everything is under control", "Ok-ok. Tenang. Segalanya sudah terkendali")
        .lalu({agen_keluarkan_flash, temen_lihat_agen, temen_lihat_player, kamera_ke_agen, agen_berbalik_nanti})
        .hanya(sentuh),
    baris(55, 16, pria, "Okay, okay. Calm down. Everything is under control", "Ok-ok. Tenang. Segalanya sudah terkendali")
        .lalu({agen_keluarkan_flash, temen_lihat_agen, agen_lihat_player, kamera_ke_agen, agen_berbalik_nanti})
        .hanya(desktop),
    baris(55, 17, pria, "Now I ask your attention. Pay attention to this device",
          "Sekarang saya minta perhatian dari kalian. Perhatikan alat ini baik-baik"),
    // Ending 3: the flash erases the day; the dialogue panel stays under it.
    aksi(55, 18, {kilatan_flash}).hanya(sentuh),
    aksi(55, 18, {kilatan_flash_desktop}).hanya(desktop),

    // 56: he struck the co-worker, who is fed to the monster.
    baris(56, 0, saya, "Enjoy your meal, you ugly monster", "Makanlah yang kenyang, dasar monster jelek !"),
    aksi(56, 1, {ending_2}),
};

// Decides whether one row applies to the presenter as it is now, without changing it. With
// id_dialog 52, dialog_ke 4 and desktop set, the first (52, 4) row passes the number test but
// fails on its touch edition; the second passes both, has no condition, and so matches.
bool cocok(const Entri& e, const sc_dialog& d) {
  if (e.id != d.id_dialog || e.ke != d.dialog_ke) return false;
  // An empty edisi means both editions and must be tested before it is dereferenced, as reading an
  // empty optional is undefined.
  if (e.edisi && *e.edisi != edition_of(d.desktop)) return false;
  // A null condition counts as true, and the short circuit keeps it from being called. Conditions
  // are asked at lookup time, so they see what earlier lines did: cek_korek runs as a step of (71,
  // 0), before (71, 1) is looked up.
  return !e.syarat || e.syarat(d);
}

// An entry's steps are one story step: what they store (a closing may write a
// checkpoint, the monster flag and the slots) lands on disk all or nothing.
void run_all(const std::array<Aksi, Entri::kMaksAksi>& langkah, sc_dialog& d) {
  // Runs the slots in the order the row lists them and skips the null ones: the closing (0, 3) has
  // five steps, so its sixth slot is passed over, and an empty list does nothing. Keeping this in
  // one lambda gives the same steps in the same order with or without a store.
  auto run = [&] {
    for (Aksi a : langkah)
      if (a) a(d);
  };
  // The store is asked for only after has_store() says there is one; otherwise the steps run
  // directly. One transaction covers one list, not the whole entry: at (52, 0) the two .dulu()
  // steps and the .lalu() step are two separate transactions.
  if (d.engine().has_store()) d.engine().store().transaction(run);
  else run();
}

}  // namespace

// The whole table, unfiltered: both editions and both sides of each condition are in it, so the
// same pair can turn up twice. The span views static data and stays valid for the whole run. Use
// cari to get the one row that applies.
std::span<const Entri> semua() { return kNaskah; }

// Scans from the top for each line shown, not each frame, so a linear search is enough. The result
// points into the static table: the caller does not own it, and it stays valid even if the entry's
// steps change id_dialog or dialog_ke. ini_dialognya depends on that when it asks entri->baris()
// again after jalankan.
const Entri* cari(const sc_dialog& d) {
  const auto* it = std::find_if(std::begin(kNaskah), std::end(kNaskah), [&](const Entri& e) { return cocok(e, d); });
  // The end pointer is not a row and must not be read, so it becomes nullptr, which ini_dialognya
  // checks before running anything.
  return it == std::end(kNaskah) ? nullptr : it;
}

// Works in three phases: steps before, text and speaker, steps after. ini_dialognya calls it with
// jumlah_kata already back at 0 and, for a line, shows nama_orangnya and writes the transcript as
// soon as it returns, so both strings must be final by then.
void jalankan(const Entri& entri, sc_dialog& d) {
  // Used by the opening lines of 52 and 53. These steps still see the previous str_dialog and
  // speaker.
  run_all(entri.sebelum, d);
  // An acting entry has no speaker, so going on would dereference null below and replace the last
  // line with an empty text.
  if (entri.baris()) {
    // Asked once per line, so text and speaker label share one language, and a changed setting
    // takes effect from the next line.
    const bool indonesia = progress::indonesian(d.engine());
    // Only the full text is set here. ketik_huruf then reveals it one character at a time: "Oh ok"
    // takes five steps, jumlah_kata going from 0 to 5, before the next button is scheduled.
    d.str_dialog = indonesia ? entri.indonesia : entri.inggris;
    // Replaces the "Me:" or "Saya" that ini_dialognya puts in as a default. For (55, 1) it becomes
    // "Mysterious man:" or "Pria misterius:".
    d.nama_orangnya = entri.pembicara->label(indonesia);
  }
  // Outside the branch on purpose: for closings, the choice and the endings these steps are all
  // that happens. On a line they run with the new text and speaker already set.
  run_all(entri.sesudah, d);
}

}  // namespace game::naskah
