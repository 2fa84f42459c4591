/*
 * Shows queued messages one at a time in a panel built on demand. Show touches only the locked
 * queue_; Flush retires the current text when its time is up, takes the next one and sets the
 * fade. Present builds the scene objects if root_ is empty and sizes the panel to the text, and
 * ToastBackground draws that panel as up to nine stretched parts.
 */
#include "engine/ui/ToastOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// The toast's rounded panel: "UI/toast_bg" stretched as a nine-slice, so its corners keep their round
// whatever the text's length. Without the picture, a plain dark panel.
class ToastBackground : public Graphic {
  SKY_COMPONENT(ToastBackground)

 public:
  static constexpr float kBorder = 36.0f;  // the picture's corner size, in its pixels

  void Draw(DrawContext& context) override {
    UiRect* rect = Rect();
    if (!rect) return;
    const engine::Rect r = rect->GetRect();
    const Affine2D& world = rect->WorldMatrix();
    // Loaded on the first draw; while that gives nothing, each draw tries again and shows the
    // plain panel.
    if (!sprite_) sprite_ = Assets::Get().LoadSprite(ToastOverlay::kBackground);
    if (!sprite_) {
      context.Quad(world, r, nullptr, {0, 0, 1, 1}, Color(0, 0, 0, 0.72f) * DrawColor());
      return;
    }
    const Vector2 size = sprite_->Size();
    const engine::Rect uv = sprite_->UvRect();
    // Corners shrink together when the panel is smaller than two of them.
    const float border = std::min({kBorder, r.width / 2, r.height / 2});
    // A panel 60 high gets a border of 30 at most, which can leave the middle row without height;
    // such parts are skipped below.
    const float xs[4] = {r.XMin(), r.XMin() + border, r.XMax() - border, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + border, r.YMax() - border, r.YMax()};
    // The picture's corners are taken at full kBorder even when the drawn border is smaller, so
    // small corners are scaled down, not cropped.
    const float bu = kBorder / size.x * uv.width, bv = kBorder / size.y * uv.height;
    const float us[4] = {uv.XMin(), uv.XMin() + bu, uv.XMax() - bu, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + bv, uv.YMax() - bv, uv.YMax()};
    const Texture* texture = Shaded(sprite_->GetTexture().get());
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const engine::Rect part(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
        if (part.width <= 0 || part.height <= 0) continue;
        const engine::Rect partUv(us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]);
        context.Quad(world, part, texture, partUv, DrawColor());
      }
    }
  }

 private:
  SpriteRef sprite_;
};

}  // namespace

void ToastOverlay::Show(std::string text) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(text));
}

size_t ToastOverlay::Waiting() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void ToastOverlay::Flush() {
  const double now = Engine::Current().GetTime().RealTimeSinceStart();
  // An empty current_ means no toast, so an empty message is taken from the queue and hidden in
  // the same call.
  if (!current_.empty() && now - shownAt_ >= kShowSeconds) current_.clear();
  if (current_.empty()) {
    std::unique_lock lock(mutex_);
    if (!queue_.empty()) {
      current_ = std::move(queue_.front());
      queue_.pop_front();
      // Unlocked before Present, so threads in Show do not wait while objects are built and text
      // is measured.
      lock.unlock();
      shownAt_ = now;
      Present(current_);
    }
  }
  if (current_.empty()) {
    if (SceneObject* root = root_.Get()) root->SetActive(false);
    return;
  }
  // shownAt_ is left alone, so the rebuilt toast gets just its remaining time.
  if (!root_) Present(current_);  // its objects went with the scene: build them again
  const auto left = static_cast<float>(kShowSeconds - (now - shownAt_));
  // Alpha is full until the last 0.2 seconds: 1.9 seconds in, 0.1 is left and alpha is 0.5.
  group_->SetAlpha(std::clamp(left / kFadeSeconds, 0.0f, 1.0f));
}

void ToastOverlay::Present(const std::string& text) {
  if (!root_) Build();
  root_->SetActive(true);
  text_->SetText(text);
  // The width of the unwrapped line (with a pixel to spare, so that it does not wrap), then the height
  // of its lines at that width.
  const float width = std::min(std::ceil(text_->PreferredWidth()) + 2.0f, kMaxTextWidth);
  // The width must be set first, since PreferredHeight wraps at the label's width, which follows
  // the panel's. A preferred width of 300.4 gives 303 for the text and 383 for the panel; a text
  // wider than 560 wraps there and makes the panel higher instead.
  panel_->SetSizeDelta({width + 2 * kPadX, panel_->SizeDelta().y});
  panel_->SetSizeDelta({width + 2 * kPadX, std::max(kMinHeight, text_->PreferredHeight() + 2 * kPadY)});
}

void ToastOverlay::Build() {
  Scene& scene = Engine::Current().GetScene();
  SceneObject* root = scene.CreateObject("ToastOverlay");
  scene.DontDestroyOnLoad(root);
  root->AddComponent<UiRect>();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingLayerName("Top");
  canvas->SetSortingOrder(kSortingOrder);
  root->AddComponent<CanvasScaler>();
  auto* group = root->AddComponent<CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;

  SceneObject* panel = scene.CreateObject("Toast", &root->GetTransform());
  auto* panelRect = panel->AddComponent<UiRect>();
  panelRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  panelRect->SetAnchoredPosition({0.0f, kBottom});
  panel->AddComponent<ToastBackground>()->raycastTarget = false;

  SceneObject* label = scene.CreateObject("Text", &panel->GetTransform());
  auto* labelRect = label->AddComponent<UiRect>();
  labelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With stretched anchors a negative size is an inset: the label stays 80 narrower and 44 lower
  // than the panel, the same padding that Present adds.
  labelRect->SetSizeDelta({-2 * kPadX, -2 * kPadY});
  auto* text = label->AddComponent<Text>();
  text->SetFontSize(kFontSize);
  text->SetColor(Color::White());
  text->alignment = TextAnchor::MiddleCenter;
  text->verticalOverflow = Text::Overflow::Overflow;
  text->SetRichText(false);  // a message's text is shown as it is
  text->raycastTarget = false;

  // Present takes a filled root_ as the sign that the other three can be used, so all four are set
  // together.
  root_ = root;
  group_ = group;
  panel_ = panelRect;
  text_ = text;
}

}  // namespace engine
