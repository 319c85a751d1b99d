#pragma once

#include "content/dynamic/LoaderBytesVO.h"

// These turn a finished job into the form that a caller wants.

/// A request by logical path, as the loader's queues hold it.
struct LoaderRes {
    /// Caches the job, and calls back with its name.
    void LoadCom(const LoaderBytesVO::Job& job) const;

    NameCallback callback;
    std::string resUrl;
    const Engine::Type* type = nullptr;
    NameCallback errorFun;
    int index = 0;  ///< Among local files 0 goes first, then 1, then the rest.
    bool isLoadIndex = true;
    bool isLoop = false;
};

struct Loader {
    /// Calls back with an active instance of the job's template, at the origin.
    void LoadCom(const LoaderBytesVO::Job& job) const;

    Engine::Delegate<void(Engine::SceneObject&)> callback;
};

struct PackLoader {
    /// Calls back with the job's name, and its data if that is a bundle.
    void LoadCom(const LoaderBytesVO::Job& job) const;

    Engine::Delegate<void(std::string, Engine::Bundle*)> callback;
};
