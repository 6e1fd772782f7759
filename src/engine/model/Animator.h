#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Canvas.h"

// The content of one file under resources/models, read once and shared. docs/art.md describes the format.
struct ModelData;

// Null, with the reason in `error`, when the model is missing or malformed.
const ModelData* FindModel(std::string_view name, std::string& error);

// Plays the named states of one model. Advancing is cheap: a pose is only worked out when it is drawn.
class Animator {
public:
    explicit Animator(const ModelData& model);

    // `start` is a fraction of the clip. Without it, asking for the state that is playing changes nothing.
    // False when the model has no such state.
    bool Play(std::string_view state, std::optional<float> start = std::nullopt);
    // The default state, from its beginning.
    void Restart();
    void Advance(float seconds);

    bool HasState(std::string_view state) const;
    std::string_view State() const;

    // Both at the natural size. The bounds hold every pose of the state, roughly.
    void Draw(Canvas& canvas, const Affine& transform, const Paint& paint) const;
    Rect Bounds() const;

private:
    const ModelData* m_Model;
    size_t m_State = 0;
    float m_Time = 0;
};
