#pragma once

// What a scene needs of the engine, in one include.

#include <fmt/core.h>

#include "engine/actions/compose.h"
#include "engine/actions/tweens.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
