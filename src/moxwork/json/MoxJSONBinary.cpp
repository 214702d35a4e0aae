#include "moxwork/json/MoxJSONBinary.h"

#include <bit>
#include <istream>
#include <limits>
#include <ostream>

#include "moxwork/json/MoxJSONItem.h"

namespace gobble::mox {
namespace {

constexpr int kByteBits = 8;
constexpr int kLengthGroupBits = 7;
constexpr int kMaxLengthGroups = 5;
constexpr std::uint8_t kLengthGroupMask = 0x7F;
constexpr std::uint8_t kMoreGroups = 0x80;

template <class Bits>
void WriteLittleEndian(MoxBinaryWriter& writer, Bits bits) {
    for (std::size_t i = 0; i < sizeof(Bits); ++i) writer.WriteByte(static_cast<std::uint8_t>(bits >> i * kByteBits));
}

template <class Bits>
Bits ReadLittleEndian(MoxBinaryReader& reader) {
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(Bits); ++i) bits |= Bits{reader.ReadByte()} << i * kByteBits;
    return bits;
}

}  // namespace

void MoxBinaryWriter::WriteByte(std::uint8_t value) {
    _stream.put(static_cast<char>(value));
}

void MoxBinaryWriter::WriteInt(std::int32_t value) {
    WriteLittleEndian(*this, std::bit_cast<std::uint32_t>(value));
}

void MoxBinaryWriter::WriteFloat(float value) {
    WriteLittleEndian(*this, std::bit_cast<std::uint32_t>(value));
}

void MoxBinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(*this, std::bit_cast<std::uint64_t>(value));
}

void MoxBinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    for (; length > kLengthGroupMask; length >>= kLengthGroupBits) {
        WriteByte(static_cast<std::uint8_t>(length | kMoreGroups));
    }
    WriteByte(static_cast<std::uint8_t>(length));
    _stream.write(text.data(), std::ssize(text));
}

MoxBinaryReader::MoxBinaryReader(std::istream& stream) : _stream(stream) {
    const std::istream::pos_type start = _stream.tellg();
    if (start == std::istream::pos_type(-1) || !_stream.seekg(0, std::ios::end)) {
        _stream.clear();
        return;
    }
    const std::istream::pos_type end = _stream.tellg();
    _stream.seekg(start);
    if (end >= start) _left = static_cast<std::uint64_t>(end - start);
}

std::uint8_t MoxBinaryReader::ReadByte() {
    char byte = 0;
    if (!_stream.get(byte)) throw MoxJSONError("MoxJSON Deserialize: Unexpected end of the stream.");
    if (_left) --*_left;
    return static_cast<std::uint8_t>(byte);
}

std::int32_t MoxBinaryReader::ReadInt() {
    return std::bit_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>(*this));
}

std::int32_t MoxBinaryReader::ReadCount() {
    const std::int32_t count = ReadInt();
    if (count < 0) throw MoxJSONError("MoxJSON Deserialize: Negative count.");
    // Every member takes at least a byte.
    ExpectAtLeast(static_cast<std::uint64_t>(count), "count");
    return count;
}

float MoxBinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>(*this));
}

double MoxBinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>(*this));
}

std::string MoxBinaryReader::ReadString() {
    const std::size_t length = ReadLength();
    ExpectAtLeast(length, "string length");
    if (!_left) {
        // Grown as the bytes arrive: without a measure of the input, the length may be a lie.
        std::string text;
        for (std::size_t left = length; left > 0; --left) text += static_cast<char>(ReadByte());
        return text;
    }
    std::string text(length, '\0');
    if (!_stream.read(text.data(), std::ssize(text)))
        throw MoxJSONError("MoxJSON Deserialize: Unexpected end of the stream.");
    *_left -= length;
    return text;
}

void MoxBinaryReader::ExpectAtLeast(std::uint64_t aSize, const char* aWhat) const {
    if (_left && aSize > *_left) {
        throw MoxJSONError(std::string("MoxJSON Deserialize: The ") + aWhat + " is larger than the rest of the input.");
    }
}

std::size_t MoxBinaryReader::ReadLength() {
    std::uint64_t length = 0;
    for (int group = 0; group < kMaxLengthGroups; ++group) {
        const std::uint8_t byte = ReadByte();
        length |= static_cast<std::uint64_t>(byte & kLengthGroupMask) << group * kLengthGroupBits;
        if (length > std::numeric_limits<std::int32_t>::max()) break;
        if ((byte & kMoreGroups) == 0) return length;
    }
    throw MoxJSONError("MoxJSON Deserialize: Invalid string length.");
}

}  // namespace gobble::mox
