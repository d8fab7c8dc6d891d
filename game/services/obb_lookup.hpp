#pragma once
// A handle on the store's expansion-file service, taken when it is made: whether the service is
// there and where the expansion files are. Without game services there is none.
#include "game/services/game_services.hpp"

namespace veldgrim {

class ObbLookup {
  public:
    ObbLookup();

    bool IsDownloaderAvailable() const { return files_.downloaderAvailable; }
    bool IsExternalStorageAvailable() const { return files_.expansionPath.has_value(); }
    bool IsMainOBBAvailable() const { return files_.mainExpansionFile.has_value(); }

  private:
    ExpansionFiles files_;
};

}  // namespace veldgrim
