/*
 * Sends scripted button and axis input to the engine's PadFeed service or, without one, to the
 * Gamepad inside Input; with neither service the input is dropped.
 */
#include "platform/input/pad_feed.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace engine {

namespace {

Gamepad* plugged_in_pad(Engine& engine) {
  Input* input = engine.service<Input>();
  if (!input) return nullptr;
  // Gamepad takes input while unconnected too, but Input::pad_key ignores the pad until it is
  // connected.
  if (!input->gamepad().connected()) input->gamepad().connect("scripted controller");
  return &input->gamepad();
}

}  // namespace

void feed_pad_button(Engine& engine, std::string_view name, bool down) {
  if (auto* feed = engine.service<PadFeed>()) return feed->set_button(name, down);
  if (Gamepad* pad = plugged_in_pad(engine)) down ? pad->press(name) : pad->release(name);
}

void feed_pad_axis(Engine& engine, std::string_view name, float value) {
  if (auto* feed = engine.service<PadFeed>()) return feed->set_axis(name, value);
  if (Gamepad* pad = plugged_in_pad(engine)) pad->set_axis(name, value);
}

}  // namespace engine
