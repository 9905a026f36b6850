#include "framework/MxFieldCaption.h"

#include <cstdlib>

#include "framework/MxText.h"
#include "vcl/StdCtrls.h"

namespace {

// How far a label's top may lie from its field's on one line, in pixels.
constexpr int LineSlack = 8;

std::string Bare(const std::string& caption) {
    std::string text = TrimText(caption);
    while (!text.empty() && text.back() == ':')
        text.pop_back();
    return TrimText(text);
}

} // namespace

std::string FieldCaption(const TControl& control) {
    const TWinControl* parent = control.Parent();
    if (!parent)
        return {};
    const TControl* nearest = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const TControl* other = parent->Controls(i);
        if (const auto* label = dynamic_cast<const TLabel*>(other); label && label->FocusControl() == &control)
            return Bare(label->Caption());
        const bool captions = dynamic_cast<const TLabel*>(other) ||
                              (dynamic_cast<const TCheckBox*>(other) && !Bare(other->Caption()).empty());
        if (captions && other->Visible() && std::abs(other->Top() - control.Top()) <= LineSlack &&
            other->Left() < control.Left() && (!nearest || other->Left() > nearest->Left()))
            nearest = other;
    }
    return nearest ? Bare(nearest->Caption()) : std::string();
}

std::string FieldMessage(const TControl& field, const std::string& name, const std::string& message) {
    std::string caption = FieldCaption(field);
    if (caption.empty())
        caption = name;
    return caption + ":" + (message.starts_with(' ') ? "" : " ") + message;
}
