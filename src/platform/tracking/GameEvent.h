/*
 * Holds an event's name and its parameters, and joins both under fixed keys in AsDictionary, which
 * builds a fresh copy at each call.
 */
#pragma once

#include "platform/tracking/Params.h"

namespace vetora::BalsorGames::Tracking {

class GameEvent {
public:
    explicit GameEvent(std::string eventName) : name(std::move(eventName)) {
        // Tests the member, since the argument has been moved from by now.
        if (name.empty())
            throw std::invalid_argument("Name cannot be null or empty");
    }

    const std::string& Name() const { return name; }

    template <class T>
    GameEvent& AddParam(const char* key, const T& value) {
        parameters.AddParam(key, value);
        return *this;
    }

    Params AsDictionary() const { return Params().AddParam("eventName", name).AddParam("eventParams", parameters); }

private:
    std::string name;
    Params parameters;
};

} // namespace vetora::BalsorGames::Tracking
