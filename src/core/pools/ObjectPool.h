#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace Velmor::ObjectPool {

/// Stores the elements that are released into it; it never makes one. Safe on any thread: the callbacks run under
/// its lock, and may use the pool.
template <class T>
class ObjectPool {
public:
    using Element = std::shared_ptr<T>;
    using Callback = std::function<void(const Element&)>;

    ObjectPool(Callback onGet, Callback onRelease)
        : m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

    /// The one released last. Raises when there is none.
    Element Get() {
        const std::lock_guard lock(objLock);
        if (m_Stack.empty()) throw Engine::Error("the pool is empty");
        Element element = std::move(m_Stack.back());
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(Element element) {
        const std::lock_guard lock(objLock);
        if (std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end())
            return Engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(std::move(element));
    }

    int countInactive() const {
        const std::lock_guard lock(objLock);
        return static_cast<int>(m_Stack.size());
    }

private:
    std::vector<Element> m_Stack;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
    mutable std::recursive_mutex objLock;
};

}  // namespace Velmor::ObjectPool
