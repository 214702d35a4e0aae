#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace gobble {
class SceneObject;
}

namespace gobble::mox {

enum class Verbosity { None, Verbose, Normal, ErrorsAndWarnings, Errors };

/// The game's debug logger: filters by verbosity, dresses the line in rich-text tags and hands it to the engine's log.
/// A colour is given in hexadecimal, with or without "#". The path of a context object is put behind the line.
class Jot {
public:
    enum class LogKind { Normal, Warning, Error };

    /// A message or a sender: anything that can be formatted, or nothing.
    struct Text {
        std::string text;

        Text(std::nullptr_t = nullptr) {}
        Text(const char* aText) : text(aText ? aText : "") {}
        template <class T>
        requires fmt::is_formattable<T>::value Text(const T& aValue) : text(fmt::format("{}", aValue)) {}
    };
    using Context = const SceneObject*;

    static inline Verbosity verbosity = Verbosity::Normal;
    static inline Verbosity editorVerbosity = Verbosity::Normal;
    static inline bool enabled = true;
    static inline bool stripHtmlTags = false;

    static void Log(Text aMessage, Text aSender = nullptr, Context aContext = {}, std::string_view aHexColor = {});
    /// Passes at every verbosity.
    static void LogForce(Text aMessage, Text aSender = nullptr, Context aContext = {}, std::string_view aHexColor = {});
    static void Verbose(Text aMessage, Text aSender = nullptr, Context aContext = {});
    static void Warning(Text aMessage, Text aSender = nullptr, Context aContext = {});
    static void Error(Text aMessage, Text aSender = nullptr, Context aContext = {});

    /// Reports when the condition is TRUE: pass the failure itself. A break suspends the game, in the editor only.
    static void Assert(bool aCondition, Text aMessage, Text aSender = nullptr, Context aContext = {},
                       bool aBreak = false);

    /// Starred, bold lines; the high ones are larger too.
    struct Important {
        static void Log(Text aMessage, Text aSender = nullptr, Context aContext = {}, std::string_view aHexColor = {});
        static void LogForce(Text aMessage, Text aSender = nullptr, Context aContext = {},
                             std::string_view aHexColor = {});
        static void High(Text aMessage, Text aSender = nullptr, Context aContext = {}, std::string_view aHexColor = {});
        static void HighForce(Text aMessage, Text aSender = nullptr, Context aContext = {},
                              std::string_view aHexColor = {});
    };

    /// Lines of the editor's tools, filtered by `editorVerbosity`.
    struct Editor {
        static void Log(Text aMessage, Text aSender = nullptr, Context aContext = {}, std::string_view aHexColor = {});
        static void LogForce(Text aMessage, Text aSender = nullptr, Context aContext = {},
                             std::string_view aHexColor = {});
        /// Always grey, whatever the colour.
        static void Verbose(Text aMessage, Text aSender = nullptr, Context aContext = {},
                            std::string_view aHexColor = {});
        static void Warning(Text aMessage, Text aSender = nullptr, Context aContext = {});
        static void Error(Text aMessage, Text aSender = nullptr, Context aContext = {});
    };

private:
    enum class Importance { None = -1, High, Ordinary };

    /// What sets one entry point apart from the others.
    struct Style {
        Importance importance = Importance::None;
        bool isEditor = false;
        LogKind kind = LogKind::Normal;
        bool isVerbose = false;
        std::string_view hexColor;
        bool isForced = false;
    };

    /// A finished line, unless the filter refused it.
    struct LogResult {
        bool success = false;
        std::string message;
    };

    static bool Passes(const Style& aStyle);
    static LogResult CompileMessage(const Style& aStyle, const Text& aSender, const Text& aMessage);
    static void Write(const Style& aStyle, const Text& aMessage, const Text& aSender, Context aContext);
};

}  // namespace gobble::mox
