#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace gobble::game {

/// Lays `count` icons out in as many copies of `rowTemplate` as they need, beside it, and then removes the template.
/// The icons of the last row past `count` are removed. `setUp(icon, index)` fills each icon that stays.
template <class Icon, class SetUp>
void FillIconRows(SceneObject& rowTemplate, int count, std::vector<Ref<SceneObject>>& rows,
                  std::vector<Ref<Icon>>& icons, SetUp setUp) {
    for (int first = 0; first < count;) {
        const Ref<SceneObject> row = rowTemplate.Clone(rowTemplate.GetTransform().Parent());
        row->SetActive(true);
        const std::vector<Ref<Icon>> rowIcons = row->GetComponentsInChildren<Icon>(Search::IncludeInactive);
        for (int j = 0; j < std::ssize(rowIcons); ++j) {
            const int index = first + j;
            if (index >= count) {
                rowIcons[j]->GetObject().Destroy();
                continue;
            }
            setUp(*rowIcons[j], index);
            icons.push_back(rowIcons[j]);
        }
        first += std::max<int>(1, std::ssize(rowIcons));
        rows.push_back(row);
    }
    rowTemplate.Destroy();
}

}  // namespace gobble::game
