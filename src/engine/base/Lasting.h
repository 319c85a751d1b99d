#pragma once

namespace Engine {

/// The process's one `T`: made at first use and never destroyed, so the order of static destructors cannot matter.
template <class T>
T& Lasting() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace Engine
