/*
 * Throws random trees and damaged inputs at four ways of storing JSON. Fuzzer makes a tree, a Form
 * writes it and reads it back, and IsSameTree compares the result with the source. In the second
 * test the written form is damaged before reading, and the reader may then give a tree or throw
 * MoxJSONError, but no other exception. The seed is fixed, so a failure comes back on the next
 * run.
 */
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Culture.h"
#include "moxwork/json/MoxJSON.h"

namespace gobble::mox {
namespace {

constexpr int kTrees = 400;
constexpr int kMutantsPerInput = 12;
constexpr int kDepth = 4;

/// Makes trees that every form can hold (no empty values, no empty or padded keys), and damages their stored forms.
class Fuzzer {
public:
    MoxJSONNode Tree(int depth = kDepth) {
        const MoxJSONNode tree =
            Below(2) == 0 ? MoxJSONNode(std::make_shared<MoxJSONObject>()) : std::make_shared<MoxJSONArray>();
        for (std::size_t left = Below(6); left > 0; --left) {
            // Letters at both ends keep the key from being empty or padded, whatever Text yields.
            const std::string key = "k" + Text() + "k";
            tree->Add(key, depth > 1 && Below(3) == 0 ? Tree(depth - 1) : Value());
        }
        return tree;
    }

    std::string Damage(std::string input) {
        // Stops once the input is empty, because Below(0) would divide by zero.
        for (std::size_t edits = 1 + Below(3); edits > 0 && !input.empty(); --edits) {
            const std::size_t at = Below(input.size());
            switch (Below(5)) {
                case 0: input.resize(at); break;
                case 1: input.erase(at, 1); break;
                case 2: input.insert(at, Text()); break;
                // Read as a little-endian count, these bytes are 2147483647, far more than the
                // input holds.
                case 3: input.replace(at, 4, "\xFF\xFF\xFF\x7F"); break;
                default: input[at] = static_cast<char>(_random());
            }
        }
        return input;
    }

private:
    std::size_t Below(std::size_t limit) { return _random() % limit; }

    std::string Text() {
        static constexpr const char* kPieces[] = {"\"", "\\", "{", "}", "[", "]", ":",    ",",    " ",       "\n",
                                                  "\r", "\t", "-", "0", "7", ".", "E+07", "True", "\\ud83d", "é😀\x01"};
        std::string text;
        for (std::size_t left = 1 + Below(5); left > 0; --left) text += kPieces[Below(std::size(kPieces))];
        return text;
    }

    MoxJSONNode Value() {
        const auto number = static_cast<int>(_random());
        // Exponents run from -80 to 39, so the size is at most 2^70 and fits a float without
        // overflow.
        const double scaled = std::ldexp(number, static_cast<int>(Below(120)) - 80);
        switch (Below(5)) {
            case 0: return std::make_shared<MoxJSONData>(number);
            case 1: return std::make_shared<MoxJSONData>(static_cast<float>(scaled));
            case 2: return std::make_shared<MoxJSONData>(scaled);
            case 3: return std::make_shared<MoxJSONData>(number > 0);
            default: return std::make_shared<MoxJSONData>(Text());
        }
    }

    std::mt19937 _random{7};
};

std::string ToBytes(const MoxJSONNode& tree) {
    std::ostringstream bytes;
    tree->SaveToStream(bytes);
    return bytes.str();
}

MoxJSONNode FromBytes(std::string_view bytes) {
    return MoxJSONItem::LoadFromStream(std::make_unique<std::istringstream>(std::string(bytes)));
}

/// One way of storing a tree.
struct Form {
    const char* name;
    std::string (*write)(const MoxJSONNode&);
    MoxJSONNode (*read)(std::string_view);
};

// Lambdas without captures turn into the plain function pointers of Form. Both text forms share
// one reader.
const Form kForms[] = {
    {"compact", [](const MoxJSONNode& tree) { return tree->ToString(); }, &MoxJSON::Parse},
    {"indented", [](const MoxJSONNode& tree) { return tree->Export(""); }, &MoxJSON::Parse},
    {"binary", &ToBytes, &FromBytes},
    {"Base64", [](const MoxJSONNode& tree) { return tree->SaveToBase64(); }, &MoxJSONItem::LoadFromBase64},
};

// Compares dynamic type, key and value, then the children in order by calling itself. Both nodes
// must be non-null.
bool IsSameTree(const MoxJSONNode& a, const MoxJSONNode& b) {
    if (typeid(*a) != typeid(*b) || a->Key() != b->Key() || a->Value() != b->Value()) return false;
    return std::ranges::equal(a->Children(), b->Children(), IsSameTree);
}

TEST(MoxJSONFuzz, RandomTreesSurviveEveryForm) {
    Fuzzer fuzzer;
    for (int i = 0; i < kTrees; ++i) {
        // Set before the tree is made, so that numbers are formatted and read under the same
        // culture, with a decimal point or comma in turn.
        Culture::SetCurrent(Culture::Named(i % 2 == 0 ? "en-US" : "de-DE"));
        const MoxJSONNode tree = fuzzer.Tree();
        for (const Form& form : kForms) {
            ASSERT_TRUE(IsSameTree(tree, form.read(form.write(tree)))) << form.name << ": " << tree->ToString();
        }
    }
}

TEST(MoxJSONFuzz, DamagedInputGivesATreeOrAJsonError) {
    Fuzzer fuzzer;
    for (const Form& form : kForms) {
        int accepted = 0;
        int refused = 0;
        for (int i = 0; i < kTrees; ++i) {
            const std::string input = form.write(fuzzer.Tree());
            for (int mutant = 0; mutant < kMutantsPerInput; ++mutant) {
                try {
                    // Damage takes its input by value, so the twelve mutants start from the same
                    // undamaged text.
                    const MoxJSONNode tree = form.read(fuzzer.Damage(input));
                    // Writing the tree again shows that a tree from damaged input is still usable.
                    // A null tree counts for neither side.
                    if (tree && !form.write(tree).empty()) ++accepted;
                } catch (const MoxJSONError&) {
                    ++refused;
                }
            }
        }
        // Both outcomes must occur, or the damage was too strong or too weak to show anything.
        EXPECT_GT(accepted, 0) << form.name;
        EXPECT_GT(refused, 0) << form.name;
    }
}

}  // namespace
}  // namespace gobble::mox
