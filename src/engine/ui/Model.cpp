/*
 * Shows a named model through an Animator, which exists only once a model has been found; without
 * it the other methods do nothing or return an empty result. Load and Play report a bad name to
 * the scene, Configure to the layout. Update moves the clip on, and Draw shows where it stands.
 */
#include "engine/ui/Model.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/Scene.h"

namespace {

// A figure 150 units high measures 1.5 here, and 150 again at a scale of 100.
constexpr Affine Hundredth{0.01f, 0, 0, 0.01f};

}  // namespace

void Model::Load(std::string_view name) {
    m_Name = name;
    // Dropped first, so a name that is not found leaves nothing on show instead of the previous
    // model.
    m_Animator.reset();
    std::string error;
    if (const ModelData* data = FindModel(name, error)) {
        m_Animator.emplace(*data);
    } else {
        Scene::Current().ReportMissing(Format("model {0}: {1}", name, error));
    }
}

void Model::Play(std::string_view state, std::optional<float> start) {
    if (m_Animator && !m_Animator->Play(state, start)) {
        Scene::Current().ReportMissing(Format("state {0} of model {1}", state, m_Name));
    }
}

Rect Model::Bounds() const {
    return m_Animator ? Hundredth.Apply(m_Animator->Bounds()) : Rect{};
}

void Model::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("speed", m_Speed);
    attributes.Read("replays", m_Replays);
    // Without a model the state is not read either.
    if (!attributes.Read("model", m_Name)) return;

    std::string error;
    const ModelData* data = FindModel(m_Name, error);
    if (!data) return attributes.Fail(Format("model \"{0}\": {1}", m_Name, error));
    m_Animator.emplace(*data);
    if (std::string state; attributes.Read("state", state) && !m_Animator->Play(state)) {
        attributes.Fail(Format("model \"{0}\" has no state \"{1}\"", m_Name, state));
    }
}

void Model::OnEnable() {
    if (m_Replays && m_Animator) m_Animator->Restart();
}

void Model::Update() {
    if (m_Animator) m_Animator->Advance(Time::Delta() * m_Speed);
}

void Model::Draw(Canvas& canvas, const DrawState& state) {
    if (m_Animator) m_Animator->Draw(canvas, state.transform * Hundredth, Tinted(state));
}
