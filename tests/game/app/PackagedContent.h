#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"

namespace vb {

// The shipped content, saving into the "save" folder of whatever file system a test hands it.
inline std::shared_ptr<GameData> PackagedContent() {
    auto content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(content.ok());
    if (content.ok()) content.data->_data_folder = "save";
    return content.data;
}

}  // namespace vb
