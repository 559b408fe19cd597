/*
 * Enters the options module's five component classes in the component registry, each under a
 * string equal to its class name, so that they can be found by name.
 */
#include "options/register.h"

#include "options/key_hint.h"
#include "options/option_row.h"
#include "options/options_screen.h"
#include "options/text_size.h"
#include "options/touch_stick_options.h"
#include "platform/core/type_registry.h"

namespace game {

void register_options_components(engine::ComponentRegistry& r) {
  r.add<OptionsScreen>("OptionsScreen");
  r.add<OptionRow>("OptionRow");
  r.add<KeyHint>("KeyHint");
  r.add<TextSize>("TextSize");
  r.add<TouchStickOptions>("TouchStickOptions");
}

}  // namespace game
