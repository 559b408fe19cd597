// The component table as data, for the tools that write scene files
// (tools/make_level.py reads what `first-day --dump-components` prints):
//
//   {"components": {"sc_aksi_player": {
//      "fields": [{"name": "anim_cc_tuas", "kind": "component", "type": "Animator",
//                  "accepts": ["Animator"]}, ...],
//      "methods": ["fungsi_tombol_lari", ...]}, ...}}
//
// A reference field names what it points to: "type" is the class (a
// component's scene name when it has one) and, for components, "accepts" lists
// every registered component that can fill it. A list field describes its
// items under "item".
#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/type_registry.h"

namespace engine {

nlohmann::json component_table_json(const ComponentRegistry& registry);

}  // namespace engine
