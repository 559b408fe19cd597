// The advertising module's entry point: an engine-wide AdService that follows
// scene changes (the touch edition's controllers look it up; without it they
// only log).
#pragma once

namespace engine {

class Engine;

void install_ads(Engine& engine);

}  // namespace engine
