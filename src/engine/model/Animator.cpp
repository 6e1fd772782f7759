/*
 * Plays the states of a model and draws the figure in its pose at the current time. An Animator
 * holds only a state index and the seconds spent in it; Play, Restart and Advance change these,
 * and poses are worked out afresh from the tracks when needed. Draw and the bounds both go through
 * VisitPose, so they agree on which parts show.
 */
#include "engine/model/Animator.h"

#include "engine/model/ModelData.h"

namespace {

constexpr int BoundsSamples = 12;

// A part in one pose.
struct Joint {
    ModelData::Pose pose;
    Affine transform;
    float alpha = 1;
};

// Needs at least one key, sorted by time. Before the first and after the last key their values
// hold. Between keys the later one's ease applies: from 10 at 0 s to 30 at 2 s, a linear ease
// gives 20 at 1 s.
float ValueAt(const std::vector<ModelData::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &ModelData::Key::time);
    if (next == keys.begin()) return next->value;
    const ModelData::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// The pose starts at rest. Scales multiply it, alpha replaces it and the other channels add to it:
// a rest scale of 2 with a value of 0.5 gives 1.
void ApplyTrack(const ModelData::Track& track, float time, ModelData::Pose& pose) {
    const float value = ValueAt(track.keys, time);
    float& channel = pose[track.channel];
    switch (track.channel) {
        case ModelData::ScaleX:
        case ModelData::ScaleY: channel *= value; break;
        case ModelData::Alpha: channel = std::clamp(value, 0.f, 1.f); break;
        default: channel += value;
    }
}

// Calls `visit(part, joint)` for each picture that shows at that time, from back to front.
void VisitPose(const ModelData::State& state, float time, const Affine& root, const auto& visit) {
    const std::vector<ModelData::Part>& parts = state.figure->parts;
    std::vector<Joint> joints;
    joints.reserve(parts.size());
    for (const ModelData::Part& part : parts) joints.push_back({part.rest});
    for (const ModelData::Track& track : state.tracks) ApplyTrack(track, time, joints[track.part].pose);

    // A parent must stand before its children in the list, because its finished transform and
    // alpha are read here.
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto [x, y, rotation, scaleX, scaleY, alpha] = joints[i].pose;
        const Joint* parent = parts[i].parent ? &joints[*parts[i].parent] : nullptr;
        joints[i].transform = (parent ? parent->transform : root) * Affine::From({x, y}, {scaleX, scaleY}, rotation);
        joints[i].alpha = (parent ? parent->alpha : 1) * alpha;
    }
    // Alpha is multiplied down the chain, so a part under a fully faded parent is skipped too.
    for (const size_t i : state.figure->drawingOrder) {
        if (joints[i].alpha > 0) visit(parts[i], joints[i]);
    }
}

Rect BoundsOf(const ModelData::State& state) {
    std::optional<Rect> bounds;
    // Takes 13 poses, both ends included: for a length of 2.4 s, one every 0.2 s.
    for (int sample = 0; sample <= BoundsSamples; ++sample) {
        VisitPose(state, state.length * sample / BoundsSamples, {},
                  [&](const ModelData::Part& part, const Joint& joint) {
                      const Rect covered = joint.transform.Apply(part.box);
                      bounds = bounds.value_or(covered).Union(covered);
                  });
    }
    return bounds.value_or(Rect{});
}

}  // namespace

// Keeps a pointer, so the model must outlive the animator.
Animator::Animator(const ModelData& model) : m_Model(&model), m_State(model.defaultState) {}

bool Animator::Play(std::string_view state, std::optional<float> start) {
    const auto index = m_Model->FindState(state);
    if (!index) return false;
    // Asking again for the running state without a start lets it play on undisturbed.
    if (*index == m_State && !start) return true;
    m_State = *index;
    m_Time = 0;
    // The start is a share of the length: 0.5 in a state of 2 s begins at 1 s. Through Advance, a
    // start of 1 already wraps or moves on to the next state.
    Advance(start.value_or(0) * m_Model->states[m_State].length);
    return true;
}

void Animator::Restart() {
    m_State = m_Model->defaultState;
    m_Time = 0;
}

void Animator::Advance(float seconds) {
    m_Time = std::max(0.f, m_Time + seconds);
    // States may follow each other in a ring, so one step goes round it at most once.
    for (size_t changes = 0; changes < m_Model->states.size(); ++changes) {
        const ModelData::State& state = m_Model->states[m_State];
        if (m_Time < state.length) return;
        if (state.loops || !state.next) {
            // A loop keeps the remainder, while a state with no next one holds its end.
            m_Time = state.loops ? std::fmod(m_Time, state.length) : state.length;
            return;
        }
        // The time left over counts in the next state: 1.5 s in a state of 1 s becomes 0.5 s
        // there.
        m_Time -= state.length;
        m_State = *state.next;
    }
}

bool Animator::HasState(std::string_view state) const {
    return m_Model->FindState(state).has_value();
}

std::string_view Animator::State() const {
    return m_Model->states[m_State].name;
}

void Animator::Draw(Canvas& canvas, const Affine& transform, const Paint& paint) const {
    VisitPose(m_Model->states[m_State], m_Time, transform, [&](const ModelData::Part& part, const Joint& joint) {
        const Paint partPaint{.color = (paint.color * part.color).Faded(joint.alpha),
                              .adds = paint.adds || part.adds,
                              .grey = paint.grey,
                              .snaps = false};
        canvas.DrawPicture(*part.picture, joint.transform, part.box, Fill::Stretched, partPaint);
    });
}

Rect Animator::Bounds() const {
    const ModelData::State& state = m_Model->states[m_State];
    // Worked out once and kept in the model's state, so animators of the same model share it.
    if (!state.bounds) state.bounds = BoundsOf(state);
    return *state.bounds;
}
