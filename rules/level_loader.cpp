#include "rules/level_loader.h"

#include "rules/room_map.h"

bool LoadLevel(World& w, IGameHost&, const std::string&, int)
{
    ClearMap(w);
    return true;
}
