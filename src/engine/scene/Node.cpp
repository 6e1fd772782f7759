/*
 * Keeps the scene tree and works out which nodes count as active. A node is active in the
 * hierarchy once it is awake, switched on itself and under an active parent. Wake and SetActive
 * both end in RefreshActivation, which carries a change down the tree and tells the components.
 * Destroy only queues a node, and the scene takes it out later.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

void Component::SetActive(bool isActive) {
    m_Node->SetActive(isActive);
}

bool Component::IsActiveInHierarchy() const {
    return m_Node->IsActiveInHierarchy();
}

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() = default;

Node* Node::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(m_Children, name, &Node::m_Name);
    return found == m_Children.end() ? nullptr : found->get();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

Node& Node::AddChild(std::string name) {
    Node& child = *m_Children.emplace_back(std::make_unique<Node>(std::move(name)));
    child.m_Parent = this;
    child.m_Layer = m_Layer;
    return child;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->m_Node = this;
    // The first widget attached stays the node's widget; a later one is kept only as a component.
    if (!m_Widget) m_Widget = dynamic_cast<Widget*>(component.get());
    return *m_Components.emplace_back(std::move(component));
}

void Node::Wake() {
    // Listed first, because an Awake may make and wake nodes of its own.
    std::vector<Node*> sleeping;
    Walk([&](Node& node) {
        if (!node.m_IsAwake) sleeping.push_back(&node);
    });
    for (Node* node : sleeping) {
        for (const auto& component : node->m_Components) component->Awake();
    }
    // Set only after every Awake has run, so a SetActive called from one of them cannot enable
    // these nodes early.
    for (Node* node : sleeping) node->m_IsAwake = true;
    RefreshActivation();
}

void Node::Destroy() {
    Scene::Current().m_Doomed.emplace_back(this);
}

void Node::RemoveFromParent() {
    // Erasing the owning pointer destroys this node, so nothing may touch it afterwards. The node
    // must have a parent.
    std::erase_if(m_Parent->m_Children, [this](const auto& child) { return child.get() == this; });
}

void Node::SetActive(bool isActive) {
    m_IsActive = isActive;
    RefreshActivation();
}

void Node::RefreshActivation() {
    const bool isActive = m_IsAwake && m_IsActive && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
    // Children see only this flag of their parent, so the descent stops where it stays the same.
    if (isActive == m_IsActiveInHierarchy) return;

    m_IsActiveInHierarchy = isActive;
    if (!isActive) ++m_Deactivations;
    for (const auto& component : m_Components) {
        if (component->IsStepped()) Scene::Current().m_IsStepListStale = true;
        isActive ? component->OnEnable() : component->OnDisable();
    }
    // By position, because those calls may add children.
    for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->RefreshActivation();
}

Affine Node::WorldTransform() const {
    return m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position) {
    // Under an unscaled, unrotated parent at (100, 50), the world point (130, 70) becomes the
    // local (30, 20).
    const Vec2 local = m_Parent ? m_Parent->WorldTransform().Inverse().Apply(position) : position;
    m_Position = {local.x, local.y, m_Position.z};
}
