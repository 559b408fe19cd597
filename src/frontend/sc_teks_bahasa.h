// One of our own captions in both languages (menu links, pause panel, hints):
// the label on this object shows the English or the Indonesian text by the
// stored "bahasa", and follows a change of language at once.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace game {

class sc_teks_bahasa : public engine::Component {
 public:
  std::string teks_inggris;
  std::string teks_indonesia;

  void awake() override;
  void on_enable() override;
  void update() override;

  static void describe(engine::TypeBuilder<sc_teks_bahasa>& t);

 private:
  void tampilkan();
  int bahasa_tampil_ = -1;  // the language shown (-1: none yet)
};

}  // namespace game
