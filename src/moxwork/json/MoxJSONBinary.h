#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace gobble::mox {

/// First byte of a node's binary form.
enum class MoxJSONBinaryTag : std::uint8_t {
    Array = 1,
    Object = 2,
    Value = 3,
    IntValue = 4,
    DoubleValue = 5,
    BoolValue = 6,
    FloatValue = 7,
};

/// Writes little-endian numbers, and strings behind a length of seven bits per byte.
class MoxBinaryWriter {
public:
    explicit MoxBinaryWriter(std::ostream& stream) : _stream(stream) {}

    void WriteTag(MoxJSONBinaryTag tag) { WriteByte(static_cast<std::uint8_t>(tag)); }
    void WriteByte(std::uint8_t value);
    void WriteInt(std::int32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);

private:
    std::ostream& _stream;
};

/// Reads what `MoxBinaryWriter` wrote. Throws `MoxJSONError` when the input ends early or states a size that is
/// negative or, where the stream can tell how much is left, larger than the rest of the input.
class MoxBinaryReader {
public:
    explicit MoxBinaryReader(std::istream& stream);

    std::uint8_t ReadByte();
    std::int32_t ReadInt();
    /// The count is only the input's claim: read that many things, but reserve nothing for them.
    std::int32_t ReadCount();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();

private:
    std::size_t ReadLength();
    void ExpectAtLeast(std::uint64_t aSize, const char* aWhat) const;

    std::istream& _stream;
    std::optional<std::uint64_t> _left;  // bytes, when the stream can be measured
};

}  // namespace gobble::mox
