#include "moxwork/utils/Jot.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace gobble::mox {
namespace {

constexpr std::string_view kStar = "<b><color=#f4c560><size=14>★ </size></color></b>";
constexpr std::string_view kVerboseColor = "#666666";
constexpr std::string_view kSenderColor = "#6b854a";
constexpr std::string_view kImportantSenderColor = "#785814";
constexpr std::string_view kArrow = " ► ";

std::string Colored(std::string_view text, std::string_view hexColor) {
    return fmt::format("<color={}{}>{}</color>", hexColor.starts_with('#') ? "" : "#", hexColor, text);
}

std::string StripTagsIfAsked(std::string line) {
    if (!Jot::stripHtmlTags) return line;
    for (std::size_t open = line.find('<'); open != std::string::npos; open = line.find('<', open)) {
        const std::size_t close = line.find('>', open);
        if (close == std::string::npos) break;
        line.erase(open, close + 1 - open);
    }
    return line;
}

LogType SinkOf(Jot::LogKind kind) {
    if (kind == Jot::LogKind::Error) return LogType::Error;
    return kind == Jot::LogKind::Warning ? LogType::Warning : LogType::Log;
}

void Send(LogType sink, std::string line, Jot::Context context) {
    if (context) line += " (" + context->Path() + ")";
    Log::Write(sink, std::move(line));
}

}  // namespace

void Jot::Log(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.hexColor = aHexColor}, aMessage, aSender, aContext);
}

void Jot::LogForce(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.hexColor = aHexColor, .isForced = true}, aMessage, aSender, aContext);
}

void Jot::Verbose(Text aMessage, Text aSender, Context aContext) {
    Write({.isVerbose = true}, aMessage, aSender, aContext);
}

void Jot::Warning(Text aMessage, Text aSender, Context aContext) {
    Write({.kind = LogKind::Warning}, aMessage, aSender, aContext);
}

void Jot::Error(Text aMessage, Text aSender, Context aContext) {
    Write({.kind = LogKind::Error}, aMessage, aSender, aContext);
}

void Jot::Important::Log(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.importance = Importance::Ordinary, .hexColor = aHexColor}, aMessage, aSender, aContext);
}

void Jot::Important::LogForce(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.importance = Importance::Ordinary, .hexColor = aHexColor, .isForced = true}, aMessage, aSender, aContext);
}

void Jot::Important::High(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.importance = Importance::High, .hexColor = aHexColor}, aMessage, aSender, aContext);
}

void Jot::Important::HighForce(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.importance = Importance::High, .hexColor = aHexColor, .isForced = true}, aMessage, aSender, aContext);
}

void Jot::Editor::Log(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.isEditor = true, .hexColor = aHexColor}, aMessage, aSender, aContext);
}

void Jot::Editor::LogForce(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.isEditor = true, .hexColor = aHexColor, .isForced = true}, aMessage, aSender, aContext);
}

void Jot::Editor::Verbose(Text aMessage, Text aSender, Context aContext, std::string_view aHexColor) {
    Write({.isEditor = true, .isVerbose = true, .hexColor = aHexColor}, aMessage, aSender, aContext);
}

void Jot::Editor::Warning(Text aMessage, Text aSender, Context aContext) {
    Write({.isEditor = true, .kind = LogKind::Warning}, aMessage, aSender, aContext);
}

void Jot::Editor::Error(Text aMessage, Text aSender, Context aContext) {
    Write({.isEditor = true, .kind = LogKind::Error}, aMessage, aSender, aContext);
}

void Jot::Assert(bool aCondition, Text aMessage, Text aSender, Context aContext, bool aBreak) {
    if (!aCondition || !enabled) return;
    const std::string sender = aSender.text.empty() ? "" : fmt::format("<b>{}</b>{}", aSender.text, kArrow);
    Send(LogType::Assert, StripTagsIfAsked(sender + aMessage.text), aContext);
    if (aBreak && Engine::IsEditor()) Engine::SetSuspended(true);
}

bool Jot::Passes(const Style& aStyle) {
    if (!enabled) return false;
    switch (aStyle.isEditor ? editorVerbosity : verbosity) {
        case Verbosity::Verbose: return true;
        case Verbosity::Normal: return !aStyle.isVerbose;
        case Verbosity::ErrorsAndWarnings: return aStyle.isForced || aStyle.kind != LogKind::Normal;
        case Verbosity::Errors: return aStyle.isForced || aStyle.kind == LogKind::Error;
        case Verbosity::None: break;
    }
    return aStyle.isForced;
}

Jot::LogResult Jot::CompileMessage(const Style& aStyle, const Text& aSender, const Text& aMessage) {
    if (!Passes(aStyle)) return {};

    std::string line = aStyle.isEditor ? "[Editor] " : "";
    if (!aSender.text.empty()) {
        const bool standsOut = aStyle.importance != Importance::None && !aStyle.isVerbose;
        line += Colored(aSender.text, standsOut ? kImportantSenderColor : kSenderColor);
        line += kArrow;
    }
    line += aMessage.text;

    const std::string_view color = aStyle.isVerbose ? kVerboseColor : aStyle.hexColor;
    if (!color.empty()) line = Colored(line, color);
    if (aStyle.importance == Importance::Ordinary) line = fmt::format("{}<b>{}</b>", kStar, line);
    if (aStyle.importance == Importance::High) line = fmt::format("{}<size=14><b>{}</b></size>", kStar, line);
    return {true, StripTagsIfAsked(std::move(line))};
}

void Jot::Write(const Style& aStyle, const Text& aMessage, const Text& aSender, Context aContext) {
    LogResult result = CompileMessage(aStyle, aSender, aMessage);
    if (result.success) Send(SinkOf(aStyle.kind), std::move(result.message), aContext);
}

}  // namespace gobble::mox
