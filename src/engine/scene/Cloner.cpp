/*
 * Copies an object with its components and children in two passes. The first makes the copies,
 * notes which original each stands for and lists the copied fields; the second goes through those
 * fields and turns their links towards the copies. Both records are kept in the Cloner and not
 * cleared, so one instance serves one clone.
 */
#include "engine/scene/Cloner.h"

#include "engine/scene/ComponentRegistry.h"

namespace vetora {

Object& Cloner::Clone(const Object& original, Object& stage) {
    Object& copy = Copy(original, stage);
    // Waits until the whole tree is copied, since a field may link to something that is copied
    // after it.
    for (const Field& field : copiedFields)
        Redirect(*field.type, field.value);
    return copy;
}

Object& Cloner::Copy(const Object& original, Object& parent) {
    Object& copy = Object::Create(original.name, &parent);
    copies[&original] = &copy;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    // What is already doomed is left out, so links to it are not redirected.
    for (const auto& component : original.components)
        if (!component->doomed)
            Copy(*component, copy);
    for (const Object* child : original.children)
        if (!child->doomedSelf)
            Copy(*child, copy);
    return copy;
}

void Cloner::Copy(Component& original, Object& object) {
    if (!original.type)
        throw std::logic_error(original.TypeName() + " cannot be cloned, as it is not in the registry");
    Component& copy = object.Attach(original.type->create());
    copies[&original] = &copy;

    const FieldList from = original.type->fieldsOf(original);
    const FieldList to = original.type->fieldsOf(copy);
    // Fields are paired by position, so a component must list the same ones in the same order for
    // the original and the copy.
    for (std::size_t i = 0; i < to.All().size(); ++i) {
        const Field& field = copiedFields.emplace_back(to.All()[i]);
        field.type->Copy(field.value, from.All()[i].value);
    }
}

void Cloner::Redirect(const FieldType& type, void* value) const {
    switch (type.GetKind()) {
    case FieldType::Kind::simple: break;
    case FieldType::Kind::link: {
        AnyRef& link = static_cast<const LinkType&>(type).TargetOf(value);
        // A target outside the cloned tree is not found, and the link stays as it was copied.
        if (const auto copy = copies.find(link.Target()); copy != copies.end())
            link = AnyRef(copy->second);
        break;
    }
    case FieldType::Kind::list:
    case FieldType::Kind::optional: {
        const auto& list = static_cast<const ListType&>(type);
        for (std::size_t i = 0; i < list.Size(value); ++i)
            Redirect(list.ItemType(), list.At(value, i));
        break;
    }
    case FieldType::Kind::record: {
        const FieldList fields = static_cast<const RecordType&>(type).FieldsOf(value);
        for (const Field& field : fields.All())
            Redirect(*field.type, field.value);
        break;
    }
    }
}

} // namespace vetora
