/*
 * Checks how layer names and numbers turn into masks and back, including names that no layer has.
 */
#include "moxwork/utils/MoxLayerMask.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

using MoxLayerMaskTest = EngineTest;

TEST_F(MoxLayerMaskTest, UnknownNamesLandOnLayer31WhichIsALayerLikeAnyOther) {
    const LayerMask mask = MoxLayerMask::NamesToMask({"Sand", "Nonsense", "Default"});
    EXPECT_EQ(MoxLayerMask::MaskToString(mask), "Default, Sand");
    // "UI" is not in the mask, so removing it changes nothing. Default and 31 remain, which means
    // that number 32 wraps round to the bit of Default.
    EXPECT_EQ(MoxLayerMask::RemoveFromMask(mask, {"Sand", "UI"}), MoxLayerMask::LayerNumbersToMask({31, 32}));

    const Ref<SceneObject> object = SceneObject::Create("Thing");
    object->SetLayer(31);
    EXPECT_TRUE(MoxLayerMask::IsInLayerMask(*object, mask));
    EXPECT_FALSE(MoxLayerMask::IsInLayerMask(*object, MoxLayerMask::Inverse(mask)));
}

}  // namespace
}  // namespace gobble::mox
