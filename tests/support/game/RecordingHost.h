#pragma once

#include <functional>
#include <map>

#include "engine/host/Host.h"

namespace Support {

/// A host that records its calls, and answers as the test tells it to.
class RecordingHost : public Engine::Host {
public:
    struct Recorded {
        std::string method;
        std::vector<Argument> arguments;
    };

    std::string Call(const std::string& method, const std::vector<Argument>& arguments) override {
        calls.push_back({method, arguments});
        if (method == "action")
            if (const auto answer = answers.find(std::get<int>(arguments.at(2))); answer != answers.end())
                return answer->second;
        return behind ? behind->Call(method, arguments) : "";
    }

    /// The texts sent with that action id, in order.
    std::vector<std::string> Actions(int id) const {
        std::vector<std::string> texts;
        for (const Recorded& call : calls)
            if (call.method == "action" && call.arguments.at(2) == Argument(id))
                texts.push_back(std::get<std::string>(call.arguments.at(3)));
        return texts;
    }

    std::vector<Recorded> calls;
    std::map<int, std::string> answers;  ///< By action id.
    std::shared_ptr<Host> behind;        ///< Takes the calls that have no answer here.
};

}  // namespace Support
