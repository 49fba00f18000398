#pragma once

#include "engine/base/Service.h"
#include "engine/content/Asset.h"
#include "engine/scene/Binding.h"

#include <functional>
#include <list>
#include <map>
#include <typeindex>

namespace vetora {

class StateBehaviour;

/// Makes a behaviour for a state of an animator, and adds its fields to the list.
using BehaviourMaker = std::shared_ptr<StateBehaviour> (*)(FieldList&);

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)();
    FieldList (*fieldsOf)(Component&);
    /// Lower runs first, in every hook.
    int order = 0;
};

struct OfferedAction {
    std::string name;
    bool (*isOfferedBy)(const Component&);
    /// Throws `ParseError` for an argument that does not fit.
    void (*checkArgument)(std::string_view);
    std::function<void(Component&, std::string_view)> invoke;
};

/// Everything that content may name: component types, their actions, and the kinds of asset that the bake checks.
/// It must outlive the `World`.
class ComponentRegistry : public Service<ComponentRegistry> {
public:
    using AssetLoader = void (*)(const std::string& name);

    template <class T>
    void Add(std::string name) {
        const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        const auto fieldsOf = [](Component& component) {
            FieldList fields;
            static_cast<T&>(component).ListFields(fields);
            return fields;
        };
        AddType(typeid(T), {std::move(name), create, fieldsOf});
    }

    /// Offers a method without arguments, or with one that has a `TextForm`, on `T` and all that derives from it.
    template <class T, class Result>
    void AddAction(std::string name, Result (T::*method)()) {
        const auto invoke = [method](Component& target, std::string_view) { (dynamic_cast<T&>(target).*method)(); };
        actions.push_back({std::move(name), &Is<T>, &RequireNoArgument, invoke});
    }
    template <class T, class Result, class Argument>
    void AddAction(std::string name, Result (T::*method)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        using Form = TextForm<std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>>;
        const auto invoke = [method](Component& target, std::string_view argument) {
            (dynamic_cast<T&>(target).*method)(Form::Parse(argument));
        };
        actions.push_back({std::move(name), &Is<T>, [](std::string_view text) { Form::Parse(text); }, invoke});
    }

    /// Lets the states of machines name the `StateBehaviour` `T`.
    template <class T>
    void AddBehaviour(std::string name) {
        behaviours[std::move(name)] = [](FieldList& fields) -> std::shared_ptr<StateBehaviour> {
            auto behaviour = std::make_shared<T>();
            behaviour->ListFields(fields);
            return behaviour;
        };
    }

    /// Has the bake load every resource of this kind once, so that a faulty one is refused there and not in play.
    template <class T>
    void AddAssetKind() {
        assetKinds[std::string(T::assetKind)] = [](const std::string& name) { Resources::Get().Load<T>(name); };
    }

    /// The named types run, in this order, before and after all others, which run in the order of their creation.
    void SetOrder(const std::vector<std::string_view>& first, const std::vector<std::string_view>& last);

    const ComponentType* FindType(std::string_view name) const;
    const ComponentType* FindType(const std::type_info& type) const;
    const OfferedAction* FindAction(const Component& component, std::string_view name) const;
    BehaviourMaker FindBehaviour(std::string_view name) const;
    const std::map<std::string, AssetLoader>& AssetKinds() const { return assetKinds; }

private:
    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    static void RequireNoArgument(std::string_view text);
    void AddType(const std::type_info& info, ComponentType type);

    std::map<std::string, ComponentType, std::less<>> types;
    std::map<std::type_index, const ComponentType*> typesByClass;
    /// A list, because bindings point into it.
    std::list<OfferedAction> actions;
    std::map<std::string, BehaviourMaker, std::less<>> behaviours;
    std::map<std::string, AssetLoader> assetKinds;
};

} // namespace vetora
