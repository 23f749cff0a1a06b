/*
 * Bakes triangles of ground into a Detour mesh and finds paths on it. The constructor of Baker
 * rasterises, finds regions and traces polygons in that order, as each stage reads the Recast
 * buffers that the one before has filled; MakeMesh then packs the polygons and their height detail
 * into a single tile. BakedNavMesh uses a Baker as a temporary and keeps just the packed mesh and
 * a query over it. Without ground, or when no polygon comes out, both pointers stay null and a
 * search returns an Invalid path.
 */
#include "engine/navmesh/baked_nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/math/geometry.h"

namespace gc {
namespace {

using glm::value_ptr;

constexpr int kSearchNodes = 4096;
// Bounds both the polygons of a corridor and the corners of a path. Detour keeps the beginning of
// a corridor that is too long, so it ends short of the goal's polygon and counts as Partial.
constexpr int kLongestPath = 512;
/// In cells: how far an outline, and the height of the ground, may stray from the colliders.
constexpr float kOutlineError = 1.3f;
constexpr float kHeightError = 1;
constexpr float kHeightSampleSpacing = 6;

// The deleter is a function pointer, so each owner must be given Recast's matching free function
// when it is made.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

// Recast and Detour report failure by return value; this turns it into a Fail that names the
// stage.
void Require(bool succeeded, const char* stage) {
  if (!succeeded) Fail("a navigation mesh could not be built: {} failed", stage);
}

/// Turns triangles into walkable polygons, stage by stage. Recast's area 0 is "no ground", so ours are one
/// up.
class Baker {
 public:
  Baker(const std::vector<GroundTriangle>& ground, const NavMeshSettings& settings) : _settings(settings) {
    Rasterize(ground);
    FindRegions();
    TracePolygons();
  }

  /// Null when there is nowhere to walk.
  std::unique_ptr<dtNavMesh> MakeMesh() const;

 private:
  // Rounds up, so that clearances never shrink: at 0.125 a cell, a radius of 0.5 is 4 cells and
  // one of 0.55 is 5.
  int Cells(float metres) const { return static_cast<int>(std::ceil(metres / _settings.cellSize)); }
  void Rasterize(const std::vector<GroundTriangle>& ground);
  void FindRegions();
  void TracePolygons();

  // A reference, so the settings must outlive the Baker.
  const NavMeshSettings& _settings;
  // False switches off Recast's logging and timers.
  rcContext _context{false};
  RecastPtr<rcHeightfield> _solid{rcAllocHeightfield(), rcFreeHeightField};
  RecastPtr<rcCompactHeightfield> _open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  RecastPtr<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  RecastPtr<rcPolyMeshDetail> _detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

void Baker::Rasterize(const std::vector<GroundTriangle>& ground) {
  Bounds bounds;
  for (const GroundTriangle& triangle : ground) {
    for (const Vec3& corner : triangle.corners) bounds.Include(corner);
  }
  // Cells are as high as they are wide; MakeMesh has to pass the same two measures to Detour.
  Require(rcCreateHeightfield(&_context, *_solid, Cells(bounds.Size().x), Cells(bounds.Size().z),
                              value_ptr(bounds.min), value_ptr(bounds.max), _settings.cellSize,
                              _settings.cellSize),
          "making the grid");

  for (const auto& [corners, area] : ground) {
    const auto& [a, b, c] = corners;
    // The winding decides which way the normal points. The underside of a floor is 180 degrees
    // from up and so is not walkable.
    const bool isWalkable = Angle(Cross(b - a, c - a), kUp) <= _settings.maxSlope;
    // Ground that is too steep is still entered, without an area, so that it stands in the way as
    // an obstacle.
    Require(rcRasterizeTriangle(&_context, value_ptr(a), value_ptr(b), value_ptr(c),
                                isWalkable ? area + 1 : RC_NULL_AREA, *_solid),
            "rasterising");
  }
}

void Baker::FindRegions() {
  const int height = Cells(_settings.agentHeight);
  // Rounds down, unlike Cells, so that no step is higher than allowed: 0.4 / 0.125 = 3.2 gives 3
  // cells, or 0.375 metres.
  const int climb = static_cast<int>(_settings.stepHeight / _settings.cellSize);
  // This filter can make spans walkable, while the two after it take that away. Run later, it
  // could bring back ledges they had ruled out.
  rcFilterLowHangingWalkableObstacles(&_context, climb, *_solid);
  rcFilterLedgeSpans(&_context, height, climb, *_solid);
  rcFilterWalkableLowHeightSpans(&_context, height, *_solid);

  // Erosion keeps the agent's centre a radius away from walls and edges, and must come before the
  // distance field that the regions grow from. The zeros mean no border, as there is one tile, and
  // no least size, so small patches of ground survive.
  Require(rcBuildCompactHeightfield(&_context, height, climb, *_solid, *_open) &&
              rcErodeWalkableArea(&_context, Cells(_settings.agentRadius), *_open) &&
              rcBuildDistanceField(&_context, *_open) && rcBuildRegions(&_context, *_open, 0, 0, 0),
          "finding regions");
}

void Baker::TracePolygons() {
  const RecastPtr<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
  // The outline error is already in cells, but the detail mesh wants world units, hence the
  // products: 6 * 0.125 samples the height every 0.75 metres. The 0 sets no limit to the length of
  // an edge.
  Require(rcBuildContours(&_context, *_open, kOutlineError, 0, *outlines) &&
              rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons) &&
              rcBuildPolyMeshDetail(&_context, *_polygons, *_open, kHeightSampleSpacing * _settings.cellSize,
                                    kHeightError * _settings.cellSize, *_detail),
          "tracing polygons");
  // Undoes the shift by one and gives each polygon the bit of its area, which FindPath matches
  // against the mask: ground area 3 is stored as 4 and gets flag 8. Flags are 16 bits wide, so
  // areas must stay below 16.
  for (int i = 0; i < _polygons->npolys; ++i) _polygons->flags[i] = 1 << (_polygons->areas[i] - 1);
}

std::unique_ptr<dtNavMesh> Baker::MakeMesh() const {
  // Detour refuses to pack a mesh without polygons, and having no ground is not an error here.
  if (_polygons->npolys == 0) return nullptr;

  // The parameters only point into the Baker's buffers; dtCreateNavMeshData copies what it needs,
  // so the mesh can outlive the Baker.
  dtNavMeshCreateParams params{.verts = _polygons->verts,
                               .vertCount = _polygons->nverts,
                               .polys = _polygons->polys,
                               .polyFlags = _polygons->flags,
                               .polyAreas = _polygons->areas,
                               .polyCount = _polygons->npolys,
                               .nvp = _polygons->nvp,
                               .detailMeshes = _detail->meshes,
                               .detailVerts = _detail->verts,
                               .detailVertsCount = _detail->nverts,
                               .detailTris = _detail->tris,
                               .detailTriCount = _detail->ntris,
                               .walkableHeight = _settings.agentHeight,
                               .walkableRadius = _settings.agentRadius,
                               .walkableClimb = _settings.stepHeight,
                               .cs = _settings.cellSize,
                               .ch = _settings.cellSize,
                               .buildBvTree = true};
  rcVcopy(params.bmin, _polygons->bmin);
  rcVcopy(params.bmax, _polygons->bmax);

  unsigned char* data = nullptr;
  int size = 0;
  auto mesh = std::make_unique<dtNavMesh>();
  // With DT_TILE_FREE_DATA the mesh takes ownership of the data and frees it with its tile.
  Require(dtCreateNavMeshData(&params, &data, &size) &&
              dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)),
          "packing");
  return mesh;
}

}  // namespace

void NavMeshSettings::Describe(Fields& fields) {
  fields.Add("agentRadius", agentRadius);
  fields.Add("agentHeight", agentHeight);
  fields.Add("stepHeight", stepHeight);
  fields.Add("maxSlope", maxSlope);
  fields.Add("cellSize", cellSize);
  fields.AfterRead([this] {
    // Asked as a negated "all is well" so that NaN, for which every comparison is false, fails
    // too.
    if (!(cellSize > 0 && agentHeight > 0 && agentRadius >= 0 && stepHeight >= 0)) {
      Fail("the measures of a navigation mesh must be above zero");
    }
  });
}

BakedNavMesh::BakedNavMesh(const std::vector<GroundTriangle>& ground, const NavMeshSettings& settings)
    : _reach(2 * settings.agentRadius + settings.cellSize) {
  // Detour takes this as the distance to each side. With the default settings it is 1.125 metres
  // sideways and 2 up and down.
  _reach.y = settings.agentHeight;
  if (!ground.empty()) _mesh = Baker(ground, settings).MakeMesh();
  if (!_mesh) return;

  // The query holds a plain pointer to the mesh; being declared after it, it is destroyed first.
  _query = std::make_unique<dtNavMeshQuery>();
  Require(dtStatusSucceed(_query->init(_mesh.get(), kSearchNodes)), "preparing the search");
}

// Defined here because the header only declares the Detour types, and deleting them needs their
// definitions.
BakedNavMesh::~BakedNavMesh() = default;

NavMeshPath BakedNavMesh::FindPath(Vec3 from, Vec3 to, int areaMask) const {
  if (!_query) return {};

  dtQueryFilter filter;
  // A polygon passes when its flag is in the mask. The cast keeps the low 16 bits, so kAllAreas,
  // -1, becomes 0xFFFF.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
  // Moves the point onto the nearest permitted polygon and returns that polygon, or 0 when none is
  // within reach.
  const auto snapToGround = [&](Vec3& point) {
    const Vec3 given = point;
    dtPolyRef polygon = 0;
    _query->findNearestPoly(value_ptr(given), value_ptr(_reach), &filter, &polygon, value_ptr(point));
    return polygon;
  };
  const dtPolyRef start = snapToGround(from);
  const dtPolyRef end = snapToGround(to);
  if (!start || !end) return {};

  std::array<dtPolyRef, kLongestPath> corridor;
  int length = 0;
  // When the end cannot be reached, Detour still gives the corridor to the polygon it found
  // nearest to it.
  _query->findPath(start, end, value_ptr(from), value_ptr(to), &filter, corridor.data(), &length,
                   kLongestPath);
  if (length == 0) return {};

  // The corners end on the corridor's last polygon, wherever `to` is.
  NavMeshPath path{corridor[length - 1] == end ? NavMeshPath::Status::Complete : NavMeshPath::Status::Partial,
                   std::vector<Vec3>(kLongestPath)};
  // Pulls the path taut through the corridor. The vector starts at full length as a buffer and is
  // then cut to the corners written.
  int corners = 0;
  _query->findStraightPath(value_ptr(from), value_ptr(to), corridor.data(), length,
                           value_ptr(path.corners[0]), nullptr, nullptr, &corners, kLongestPath);
  path.corners.resize(corners);
  return path;
}

}  // namespace gc
