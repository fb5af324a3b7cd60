/*
 * Connects the screens to the engine and starts the application. The table of routes holds the
 * functions that make the scenes, so a scene is built only when its route is called. The start-up
 * hook copies the table into the global `routes`, then makes the shell and keeps it in
 * `application`.
 */
#include "game.h"

#include <memory>

#include "app/app_shell.h"
#include "app/routes.h"
#include "engine/log.h"
#include "levels/cupcake/cupcake_scene.h"
#include "levels/donut/donut_scene.h"
#include "levels/fruit_candy/fruit_candy_scene.h"
#include "levels/ice_cream/ice_cream_scene.h"
#include "levels/jelly/juicer/juicer_scene.h"
#include "levels/pancake/batter/batter_scene.h"
#include "levels/roll_cake/fruit_chooser_scene.h"
#include "levels/roll_cake/roll_cake_scene.h"
#include "levels/sandwich/board_scene.h"
#include "levels/smoothie/cutting_scene.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/splash_screen.h"
#include "menus/write_a_review.h"

namespace tortelane {
namespace {

std::unique_ptr<AppShell> application;

// `levels` goes by position, so moving an entry changes which scene a level opens. Two places
// share `Phase_5_Roll_Cake_View`.
constexpr Routes kRoutes{
    .splash = SplashScreen::createScene,
    .title = MainScreen::createScene,
    .levelMap = LevelScreen::createScene,
    .levels =
        {
            Phase_1_Donut_View::createScene,
            SmoothieView::createScene,
            Phase_3_Fruit_Extravaganza_View::createScene,
            Phase_4_Cupcake_View::createScene,
            Phase_5_Roll_Cake_View::createScene,
            SweetSandwichView::createScene,
            Phase_5_Roll_Cake_View::createScene,
            IcecreamView::scene,
            PanCakes_View::scene,
            WriteAReview::createScene,
        },
    .rollCakeKitchen = Phase_5_Roll_Cake_View1::createScene,
    .jellyKitchen = Phase_7_Jelly_View::createScene,
};

}  // namespace
}  // namespace tortelane

tortelane::Application* tortelane_start(JNIEnv*) {
  using namespace tortelane;
  log::debug("main", "starting");
  // This comes before the shell is made, so that whatever its constructor runs finds the routes
  // filled in.
  routes = kRoutes;
  // On a repeated call the new shell is built before the old one is destroyed, and pointers
  // returned earlier then stop being valid.
  application = std::make_unique<AppShell>();
  return application.get();
}
