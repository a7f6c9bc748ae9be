#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/ui/widget.h"

namespace wickora {

class InputField;

// The scene's widgets as a whole: hands them the fingers and the typing, and collects their picture. Nothing is laid
// out until a finger comes down or a picture is asked for.
class Ui {
 public:
  explicit Ui(Engine& engine);

  void HandleInput();
  UiDrawList Draw() const;

  // Back to front, each widget that can be seen.
  void ForEachShown(const std::function<void(Widget&)>& visit) const;
  // The widget that would take a finger at this point of the canvas, or null.
  Widget* WidgetAt(Vec2 point) const;

  // Gives the keyboard to a field, or to none.
  void Focus(InputField* field);

 private:
  struct Grip {
    Ref<Widget> widget;
    Vec2 start;
  };

  std::vector<Canvas*> Canvases() const;
  void BeginTouch(const Touch& touch);
  void DeliverTouch(const Touch& touch);
  void YieldToScrolling(const Touch& touch, Grip& grip);
  void HandleTyping();

  Engine& engine_;
  Input& input_;
  std::map<int, Grip> grips_;
  Ref<InputField> focus_;
};

}  // namespace wickora
