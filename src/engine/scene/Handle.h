#pragma once

#include <memory>

// Something that handles may outlive.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    std::weak_ptr<void> Lifetime() const {
        if (!m_Lifetime) m_Lifetime = std::make_shared<char>();
        return m_Lifetime;
    }

private:
    mutable std::shared_ptr<void> m_Lifetime;
};

// A pointer to a node or component that turns null when its target is destroyed.
template <class Target>
class Handle {
public:
    Handle() = default;
    Handle(Target* target) : m_Target(target) {
        if (target) m_Lifetime = target->Lifetime();
    }

    Target* Get() const { return m_Lifetime.expired() ? nullptr : m_Target; }
    Target* operator->() const { return Get(); }
    Target& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Target* m_Target = nullptr;
    std::weak_ptr<void> m_Lifetime;
};
