#include "options/register.h"

// The field tables name these engine types, so they must be complete here.
#include "options/key_hint.h"
#include "options/option_row.h"
#include "options/options_screen.h"
#include "options/text_size.h"
#include "options/touch_stick_options.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace game {

void register_options_components(engine::ComponentRegistry& r) {
  r.add<OptionsScreen>("OptionsScreen");
  r.add<OptionRow>("OptionRow");
  r.add<KeyHint>("KeyHint");
  r.add<TextSize>("TextSize");
  r.add<TouchStickOptions>("TouchStickOptions");
}

}  // namespace game
