#pragma once

#include <vector>

#include "kit/prelude.h"

/// Two loading screens that lead to the level map. Nothing opens either.
namespace tortelane {

/// What the two have in common: a row of hopping letters, for 2.2 s.
class LoadingLetters : public Screen {
 public:
  /// Would set the next letter jumping for good. Nothing schedules it.
  void TextEffect();

 protected:
  /// The pictures' names start with `prefix`.
  LoadingLetters(const std::string& analyticsName, const std::string& prefix);

 private:
  static void Redirect();

  std::vector<Sprite*> letters;
  std::size_t nextLetter = 0;
};

class LoadingScene : public LoadingLetters {
 public:
  static ScenePtr createScene() { return makeScene<LoadingScene>(); }
  LoadingScene();
};

class LoadingScene_ios : public LoadingLetters {
 public:
  static ScenePtr createScene() { return makeScene<LoadingScene_ios>(); }
  LoadingScene_ios();
};

}  // namespace tortelane
