#include "moxwork/json/MoxJSONFactory.h"

#include <utility>

#include "moxwork/json/MoxJSONArray.h"
#include "moxwork/json/MoxJSONData.h"
#include "moxwork/json/MoxJSONObject.h"

namespace gobble::mox {

void MoxJSONFactory::Add(const MoxJSONNode& aItem) {
    AsArray()->Add(aItem);
}

void MoxJSONFactory::Add(std::string_view aKey, const MoxJSONNode& aItem) {
    AsObject()->Add(aKey, aItem);
}

MoxJSONNode MoxJSONFactory::Get(std::string_view aKey) {
    return std::make_shared<MoxJSONFactory>(shared_from_this(), aKey);
}

MoxJSONNode MoxJSONFactory::Get(int) {
    return std::make_shared<MoxJSONFactory>(shared_from_this());
}

std::string MoxJSONFactory::Value() {
    SetValue("");
    return "";
}

void MoxJSONFactory::SetValue(std::string aText) {
    Attach(std::make_shared<MoxJSONData>(std::move(aText)));
}

int MoxJSONFactory::AsInt() {
    SetAsInt(0);
    return 0;
}

bool MoxJSONFactory::AsBool() {
    SetAsBool(false);
    return false;
}

std::shared_ptr<MoxJSONObject> MoxJSONFactory::AsObject() {
    auto object = std::make_shared<MoxJSONObject>();
    Attach(object);
    return object;
}

std::shared_ptr<MoxJSONArray> MoxJSONFactory::AsArray() {
    auto array = std::make_shared<MoxJSONArray>();
    Attach(array);
    return array;
}

void MoxJSONFactory::Attach(const MoxJSONNode& aNode) {
    const MoxJSONNode parent = std::exchange(_parent, nullptr);
    if (!parent) return;
    if (_missingKey) {
        parent->Add(*_missingKey, aNode);
    } else {
        parent->Add(aNode);
    }
}

}  // namespace gobble::mox
