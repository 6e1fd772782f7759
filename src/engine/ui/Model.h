#pragma once

#include <optional>

#include "engine/model/Animator.h"
#include "engine/ui/Widget.h"

// A cut-out figure or an effect. It has its natural size where the scale is 100.
class Model : public Widget {
public:
    // Shows nothing when there is no such model.
    void Load(std::string_view name);
    const std::string& ModelName() const { return m_Name; }

    // `start` is a fraction of the clip. Without it, asking for the state that is playing changes nothing.
    void Play(std::string_view state, std::optional<float> start = std::nullopt);
    bool HasState(std::string_view state) const { return m_Animator && m_Animator->HasState(state); }
    std::string_view State() const { return m_Animator ? m_Animator->State() : std::string_view(); }

    void SetSpeed(float speed) { m_Speed = speed; }

    Rect Bounds() const override;
    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void Update() override;
    void Draw(Canvas& canvas, const DrawState& state) override;

private:
    bool IsStepped() const override { return true; }

    std::string m_Name;
    std::optional<Animator> m_Animator;
    float m_Speed = 1;
    bool m_Replays = false;  // Starts over whenever it is shown, as an effect does.
};
