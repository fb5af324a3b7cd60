#pragma once

// What a scene needs of the engine, the app and the kit, in one include.

#include "app/globals.h"
#include "app/java_bridge.h"
#include "app/routes.h"
#include "app/text_table.h"
#include "engine/prelude.h"
#include "kit/effects.h"
#include "kit/entry_actions.h"
#include "kit/hint_animation.h"
#include "kit/particle_setup.h"
#include "kit/screen.h"
#include "kit/setting_panel.h"
#include "kit/timed_actions.h"
