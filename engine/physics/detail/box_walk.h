#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

namespace engine::physics::detail {

// Visits every broadphase proxy whose box meets `box`, in both of the broadphase's trees, with
// `stack` as the walk's room (kept by the caller, so that a walk allocates nothing). For a short
// query this is all the tree can tell: a ray's test prunes no better along a segment not much
// longer than the box is wide, and costs more at every node.
template <class Visit>
void WalkBox(const btDbvtBroadphase& broadphase, const btDbvtVolume& box,
             std::vector<const btDbvtNode*>& stack, Visit&& visit) {
  for (const btDbvt& tree : broadphase.m_sets) {
    if (tree.m_root == nullptr) continue;
    stack.clear();
    stack.push_back(tree.m_root);
    while (!stack.empty()) {
      const btDbvtNode* node = stack.back();
      stack.pop_back();
      if (!Intersect(node->volume, box)) continue;
      if (node->isinternal()) {
        stack.push_back(node->childs[1]);
        stack.push_back(node->childs[0]);
      } else {
        visit(*static_cast<const btDbvtProxy*>(node->data));
      }
    }
  }
}

}  // namespace engine::physics::detail
