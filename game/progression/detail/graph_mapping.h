#pragma once

#include "engine/serialization/error.h"
#include "engine/serialization/nrbf_graph.h"
#include "game/progression/detail/mapping_tables.h"
#include "game/progression/player_data.h"

namespace Profile::detail {

// Maps any stream the general reader has read onto PlayerData, checking every record against the
// shape the game writes; a fault is an error that names the record or member and its offset.
engine::serialization::Result<PlayerData> MapGraph(const engine::serialization::Graph& graph,
                                                   MappingTables& tables);

}  // namespace Profile::detail
