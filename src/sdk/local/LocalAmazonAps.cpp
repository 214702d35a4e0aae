/*
 * Answers each request that is sent with a bid or a refusal after a short delay. CreateRequest
 * copies the slot into a Request, whose Send goes back to the owner's Answer; that reads the
 * settings and posts the result to the main thread. The request is held weakly meanwhile, so
 * dropping it cancels its answer.
 */
#include "sdk/local/LocalAmazonAps.h"

#include <algorithm>

namespace gobble::sdk {
namespace {

constexpr float kBidDelay = 0.3f;  // real seconds
constexpr int kNoBidCode = 204;

}  // namespace

// Must be owned by a shared_ptr, as CreateRequest arranges: otherwise weak_from_this yields an
// empty pointer and no answer comes.
class LocalAmazonAps::Request final : public IApsRequest, public std::enable_shared_from_this<Request> {
public:
    Request(const LocalAmazonAps& owner, ApsSlot slot) : _owner(owner), _slot(std::move(slot)) {}

    void Send() override { _owner.Answer(weak_from_this(), _slot); }

private:
    const LocalAmazonAps& _owner;
    ApsSlot _slot;
};

void LocalAmazonAps::SetMraidVersions(const std::vector<std::string>& versions) {
    std::vector<CallValue> items(versions.begin(), versions.end());
    Record("SetMraidVersions", {{"versions", CallValue::List(items)}});
}

std::shared_ptr<IApsRequest> LocalAmazonAps::CreateRequest(const ApsSlot& slot) {
    Record("CreateRequest",
           {{"kind", EnumName(slot.kind)}, {"id", slot.id}, {"width", slot.width}, {"height", slot.height}});
    return std::make_shared<Request>(*this, slot);
}

void LocalAmazonAps::Answer(const std::weak_ptr<Request>& request, const ApsSlot& slot) const {
    Record("Send", {{"id", slot.id}});
    const std::vector<std::string> noBid = TextListSetting("noBid").value_or(std::vector<std::string>{});
    const bool hasBid = std::ranges::none_of(noBid, [&](const std::string& id) { return id == slot.id || id == "*"; });
    const std::string pricePoint = TextSetting("pricePoint").value_or("local-pp-1");
    const auto answer = [request, slot, hasBid, pricePoint] {
        // Keeps the request alive while its callback runs, even if that drops the caller's last
        // pointer.
        const std::shared_ptr<Request> alive = request.lock();
        if (!alive) return;
        if (hasBid && alive->onSuccess) alive->onSuccess({pricePoint, "local-bid:" + slot.id});
        if (!hasBid && alive->onFailure) alive->onFailure({kNoBidCode, "No bid", "local-no-bid:" + slot.id});
    };
    AnswerOnMainThread("Send", answer, kBidDelay);
}

}  // namespace gobble::sdk
