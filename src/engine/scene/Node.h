#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

class Button;
class Widget;

// While the blur is on, it takes in the nodes on UI_Blur and all that is drawn behind them.
enum class Layer { UI, UI_Blur };

// One object of the scene tree. It owns its components and its children.
class Node : public Trackable {
public:
    explicit Node(std::string name = {});
    ~Node();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    Node* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    Node* FindChild(std::string_view name) const;
    // True also of the node itself.
    bool IsUnder(const Node& ancestor) const;

    // A new last child on this node's layer. Give it its components, then call Wake on it.
    Node& AddChild(std::string name = {});
    // Brings a newly made subtree to life: Awake on all of it, then OnEnable on what is active.
    void Wake();
    // The node and its subtree go at the end of the frame.
    void Destroy();

    void SetActive(bool isActive);
    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    // Tells a routine whether its node has been off since it began.
    uint32_t Deactivations() const { return m_Deactivations; }

    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position) { m_Position = position; }
    void SetX(float x) { m_Position.x = x; }
    void SetY(float y) { m_Position.y = y; }
    void SetZ(float z) { m_Position.z = z; }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    void SetScale(float scale) { m_Scale = {scale, scale}; }
    // Degrees, counter-clockwise.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }

    Affine LocalTransform() const { return Affine::From(m_Position.XY(), m_Scale, m_Rotation); }
    // The world is the screen: its units, its origin.
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().Apply(Vec2{}); }
    void SetWorldPosition(Vec2 position);

    // Fades the whole subtree.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    // Raises the subtree's sorting order above that of the panel it lies in.
    int Lift() const { return m_Lift; }
    void SetLift(int lift) { m_Lift = lift; }
    // While this is off, touches pass through the whole subtree.
    bool IsTouchable() const { return m_IsTouchable; }
    void SetTouchable(bool isTouchable) { m_IsTouchable = isTouchable; }
    // A button laid over art beside it, rather than in it, that sinks the whole node while it is held.
    const Button* SinkingButton() const { return m_SinkingButton.Get(); }
    void SetSinkingButton(Handle<const Button> button) { m_SinkingButton = std::move(button); }
    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer) { m_Layer = layer; }

    Widget* GetWidget() const { return m_Widget; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    Component& Attach(std::unique_ptr<Component> component);

    template <class Kind, class... Arguments>
    Kind& Add(Arguments&&... arguments) {
        return static_cast<Kind&>(Attach(std::make_unique<Kind>(std::forward<Arguments>(arguments)...)));
    }

    template <class Kind>
    Kind* Get() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<Kind*>(component.get())) return found;
        }
        return nullptr;
    }

    // On this node or the nearest one above it.
    template <class Kind>
    Kind* GetInParents() const {
        Kind* own = Get<Kind>();
        return own || !m_Parent ? own : m_Parent->GetInParents<Kind>();
    }

    // On this node and below it, inactive ones included, in the order of the tree.
    template <class Kind>
    std::vector<Kind*> GetAllBelow() {
        std::vector<Kind*> found;
        Walk([&](Node& node) {
            for (const auto& component : node.m_Components) {
                if (auto* match = dynamic_cast<Kind*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    // Visits this node, then each subtree below it. The visitor may add nodes.
    template <class Visitor>
    void Walk(const Visitor& visit) {
        visit(*this);
        for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Walk(visit);
    }

private:
    friend class LayoutBuilder;
    friend class Scene;

    void RefreshActivation();
    void RemoveFromParent();

    std::string m_Name;
    Node* m_Parent = nullptr;
    Widget* m_Widget = nullptr;
    Handle<const Button> m_SinkingButton;  // Null too once that button is gone.
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<Node>> m_Children;

    Vec3 m_Position;
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;
    float m_Alpha = 1;
    int m_Lift = 0;
    Layer m_Layer = Layer::UI;

    bool m_IsTouchable = true;
    bool m_IsAwake = false;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    uint32_t m_Deactivations = 0;
};
