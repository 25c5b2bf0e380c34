#include "engine/meshcut/detail/cap.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/meshcut/mesh_cutter.h"

namespace engine::meshcut::detail {

namespace {

bool Before(const DirectedEdge& a, const DirectedEdge& b) {
  return a.from != b.from ? a.from < b.from : a.to < b.to;
}

float Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Two axes of the plane, such that turning from the first to the second is turning about
// `normal` the way triangles wind.
void PlaneAxes(const Vector3& normal, Vector3& u, Vector3& v) {
  const Vector3 a = std::abs(normal.x) < 0.6f ? Axis::Right : Axis::Up;
  u = glm::normalize(glm::cross(a, normal));
  v = glm::cross(normal, u);
}

// The rim edges of the piece, turned to the way its cap runs along them.
void FindRims(const render::Mesh& mesh, std::size_t end, const std::vector<std::uint32_t>& pointOf,
              CutScratch& s) {
  s.edges.clear();
  for (std::size_t t = 0; t + 2 < end; t += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t a = pointOf[mesh.indices[t + k]];
      const std::uint32_t b = pointOf[mesh.indices[t + (k + 1) % 3]];
      if (a == kNone || b == kNone) continue;
      const std::uint32_t wa = s.weld[a];
      const std::uint32_t wb = s.weld[b];
      if (wa != wb) s.edges.push_back({std::min(wa, wb), std::max(wa, wb), wa < wb ? 1 : -1});
    }
  }
  // An edge used both ways lies between two triangles of the piece; what is left over is open.
  std::sort(s.edges.begin(), s.edges.end(), [](const RimEdge& a, const RimEdge& b) {
    return a.low != b.low ? a.low < b.low : a.high < b.high;
  });
  s.outline.clear();
  for (std::size_t i = 0; i < s.edges.size();) {
    const std::uint32_t low = s.edges[i].low;
    const std::uint32_t high = s.edges[i].high;
    int balance = 0;
    for (; i < s.edges.size() && s.edges[i].low == low && s.edges[i].high == high; ++i)
      balance += s.edges[i].way;
    // The cap runs each open edge the other way.
    for (; balance > 0; --balance)
      s.outline.push_back({high, low});
    for (; balance < 0; ++balance)
      s.outline.push_back({low, high});
  }
  std::sort(s.outline.begin(), s.outline.end(), Before);
}

// Follows unused rim edges from edge `first` back to where it began; false if the rim is open.
bool FollowOutline(std::size_t first, CutScratch& s) {
  s.loop.clear();
  const std::uint32_t start = s.outline[first].from;
  s.used[first] = 1;
  s.loop.push_back(start);
  std::uint32_t at = s.outline[first].to;
  while (at != start) {
    auto next = static_cast<std::size_t>(
        std::lower_bound(s.outline.begin(), s.outline.end(), DirectedEdge{at, 0}, Before) -
        s.outline.begin());
    while (next < s.outline.size() && s.outline[next].from == at && s.used[next] != 0)
      ++next;
    if (next == s.outline.size() || s.outline[next].from != at || s.loop.size() >= s.outline.size())
      return false;
    s.used[next] = 1;
    s.loop.push_back(at);
    at = s.outline[next].to;
  }
  return s.loop.size() >= 3;
}

class EarClipper {
 public:
  EarClipper(CutPiece& piece, const Vector3& normal, const Vector3& u, const Vector3& v,
             CutScratch& s)
      : mesh_(piece.mesh), normal_(normal), u_(u), v_(v), s_(s) {}

  void Outline() {
    const std::size_t m = s_.loop.size();
    s_.flat.resize(m);
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    float area = 0.0f;
    for (std::size_t k = 0; k < m; ++k) {
      const Vector3& p = s_.points[s_.loop[k]];
      s_.flat[k] = {glm::dot(p, u_), glm::dot(p, v_)};
      low = glm::min(low, s_.flat[k]);
      high = glm::max(high, s_.flat[k]);
    }
    for (std::size_t k = 0; k < m; ++k) {
      const Vector2& a = s_.flat[k];
      const Vector2& b = s_.flat[(k + 1) % m];
      area += a.x * b.y - a.y * b.x;
    }
    const Vector2 size = high - low;
    epsilon_ = 1e-7f * std::max(size.x, size.y) * std::max(size.x, size.y);
    // The rim of a hole winds the other way round.
    if (!(area > epsilon_)) return;
    s_.ring.resize(m);
    for (std::size_t k = 0; k < m; ++k)
      s_.ring[k] = static_cast<std::uint32_t>(k);
    std::size_t at = 0;
    while (s_.ring.size() > 3) {
      const std::size_t n = s_.ring.size();
      std::size_t ear = n;
      for (std::size_t tries = 0; tries < n && ear == n; ++tries) {
        if (IsEar((at + tries) % n)) ear = (at + tries) % n;
      }
      if (ear == n) ear = SharpestCorner();
      if (ear == n) return;  // nothing convex is left: the outline folds on itself
      Emit(ear);
      s_.ring.erase(s_.ring.begin() + static_cast<std::ptrdiff_t>(ear));
      at = ear == 0 ? 0 : ear - 1;
    }
    if (Corner(1) > epsilon_) Emit(1);
  }

 private:
  std::uint32_t Prev(std::size_t k) const {
    return s_.ring[(k + s_.ring.size() - 1) % s_.ring.size()];
  }
  std::uint32_t Next(std::size_t k) const { return s_.ring[(k + 1) % s_.ring.size()]; }
  float Corner(std::size_t k) const {
    return Cross(s_.flat[Prev(k)], s_.flat[s_.ring[k]], s_.flat[Next(k)]);
  }

  bool IsEar(std::size_t k) const {
    if (!(Corner(k) > epsilon_)) return false;
    const Vector2& a = s_.flat[Prev(k)];
    const Vector2& b = s_.flat[s_.ring[k]];
    const Vector2& c = s_.flat[Next(k)];
    const std::uint32_t pa = s_.loop[Prev(k)];
    const std::uint32_t pb = s_.loop[s_.ring[k]];
    const std::uint32_t pc = s_.loop[Next(k)];
    for (const std::uint32_t r : s_.ring) {
      const std::uint32_t point = s_.loop[r];
      if (point == pa || point == pb || point == pc) continue;
      const Vector2& p = s_.flat[r];
      if (Cross(a, b, p) >= -epsilon_ && Cross(b, c, p) >= -epsilon_ && Cross(c, a, p) >= -epsilon_)
        return false;
    }
    return true;
  }

  std::size_t SharpestCorner() const {
    std::size_t best = s_.ring.size();
    float most = epsilon_;
    for (std::size_t k = 0; k < s_.ring.size(); ++k) {
      const float corner = Corner(k);
      if (corner > most) most = corner, best = k;
    }
    return best;
  }

  std::uint32_t CapVertex(std::uint32_t ringEntry) {
    const std::uint32_t point = s_.loop[ringEntry];
    std::uint32_t& made = s_.capVertex[point];
    if (made == kNone) {
      made = static_cast<std::uint32_t>(mesh_.vertices.size());
      mesh_.vertices.push_back({s_.points[point], normal_, s_.flat[ringEntry]});
    }
    return made;
  }

  void Emit(std::size_t k) {
    mesh_.indices.push_back(CapVertex(Prev(k)));
    mesh_.indices.push_back(CapVertex(s_.ring[k]));
    mesh_.indices.push_back(CapVertex(Next(k)));
  }

  render::Mesh& mesh_;
  Vector3 normal_;
  Vector3 u_;
  Vector3 v_;
  CutScratch& s_;
  float epsilon_ = 0.0f;
};

}  // namespace

void WeldPoints(CutScratch& s) {
  const std::size_t n = s.points.size();
  s.order.resize(n);
  for (std::size_t i = 0; i < n; ++i)
    s.order[i] = static_cast<std::uint32_t>(i);
  std::sort(s.order.begin(), s.order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return s.points[a].x != s.points[b].x ? s.points[a].x < s.points[b].x : a < b;
  });
  s.weld.assign(n, kNone);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t a = s.order[i];
    if (s.weld[a] != kNone) continue;
    s.weld[a] = a;
    for (std::size_t j = i + 1;
         j < n && s.points[s.order[j]].x - s.points[a].x <= kOnPlaneTolerance; ++j) {
      const std::uint32_t b = s.order[j];
      if (s.weld[b] == kNone && glm::length(s.points[b] - s.points[a]) <= kOnPlaneTolerance)
        s.weld[b] = a;
    }
  }
}

void Cap(CutPiece& piece, const std::vector<std::uint32_t>& pointOf, const Vector3& capNormal,
         CutScratch& s) {
  piece.capStart = piece.mesh.indices.size();
  FindRims(piece.mesh, piece.capStart, pointOf, s);
  s.used.assign(s.outline.size(), 0);
  s.capVertex.assign(s.points.size(), kNone);
  Vector3 u;
  Vector3 v;
  PlaneAxes(capNormal, u, v);
  EarClipper clipper(piece, capNormal, u, v, s);
  for (std::size_t e = 0; e < s.outline.size(); ++e) {
    if (s.used[e] == 0 && FollowOutline(e, s)) clipper.Outline();
  }
}

}  // namespace engine::meshcut::detail
