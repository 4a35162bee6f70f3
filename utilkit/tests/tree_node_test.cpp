/*
 * Changes small trees and compares them as text, in which a node's children follow its letter in
 * parentheses. A node given a parent is attached to it and deleted with it, unless it is taken out
 * or destroyed first. Node destructors append their letters to the global deleted, so a test
 * clears that before it looks at the order of deletion.
 */
#include "utilkit/tree_node.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

std::string deleted;

// A node whose data is a letter.
class Node : public TQTreeNode {
 public:
  explicit Node(char letter, TQTreeNode* parent = nullptr) : TQTreeNode(parent) { SetData(letter); }
  ~Node() override { deleted += static_cast<char>(GetData()); }
};

void AddChildren(TQTreeNode& parent, std::string_view letters) {
  for (const char letter : letters) new Node(letter, &parent);
}

// "r(ab(c))", checking each link on the way.
std::string Describe(TQTreeNode& root) {
  std::string text;
  root.DoForEach(
      [](TQTreeNode* node, intptr_t out) {
        for (int32_t index = 0; index < node->GetSize(); ++index) {
          EXPECT_EQ(node->GetAt(index)->GetParent(), node);
          EXPECT_EQ(node->GetAt(index)->GetIndex(), index);
        }
        *reinterpret_cast<std::string*>(out) += static_cast<char>(node->GetData());
        if (node->GetSize() > 0) *reinterpret_cast<std::string*>(out) += '(';
      },
      [](TQTreeNode* node, intptr_t out) {
        if (node->GetSize() > 0) *reinterpret_cast<std::string*>(out) += ')';
      },
      reinterpret_cast<intptr_t>(&text));
  return text;
}

TEST(TreeNode, ReplacesRemovesAndLowersChildren) {
  Node root('r');
  // Locals declared after root are destroyed before it and leave it then, so root does not delete
  // them. b can be one because SetAt releases the node it replaces without deleting it.
  Node a('a', &root), b('b', &root), c('c', &root);
  root.SetAt(1, new Node('d'));
  EXPECT_EQ(b.GetParent(), nullptr);
  root.RemoveChild(&a);
  root.InsertAbove(0, new Node('e'));
  EXPECT_EQ(Describe(root), "r(e(d)c)");
  EXPECT_EQ(root.GetAt(0)->GetAt(0)->GetDepth(), 2);
  EXPECT_EQ(root.GetNodeCount(), 4);
}

TEST(TreeNode, MovesNodesWithinATree) {
  Node root('r');
  AddChildren(root, "abc");
  Node d('d', &root);
  // Index 4 is counted with a still in place, so the node lands at the end.
  root.InsertChild(4, root.GetAt(0));
  EXPECT_EQ(Describe(root), "r(bcda)");
  // b replaces d at index 2 and leaves index 0, which gives c, b, a; putting c in its own place
  // then changes nothing.
  root.SetAt(2, root.GetAt(0));
  root.SetAt(0, root.GetAt(0));
  EXPECT_EQ(Describe(root), "r(cba)");

  TQTreeNode* moved = root.GetAt(2);
  root.GetAt(0)->AddChild(moved);
  // This has no effect, as the node is now a child of c and not of root.
  root.RemoveChild(moved);
  EXPECT_EQ(Describe(root), "r(c(a)b)");
}

TEST(TreeNode, DeletesItsSubtreeInOrder) {
  Node root('r');
  AddChildren(root, "ab");
  AddChildren(*root.GetAt(0), "xyz");
  deleted.clear();
  delete root.GetAt(0);
  // The destructor of Node runs before that of its base, which deletes the children, so the
  // parent's letter comes first.
  EXPECT_EQ(deleted, "axyz");
  EXPECT_EQ(Describe(root), "r(b)");
}

TEST(TreeNode, FindsDepthFirst) {
  Node root('r');
  AddChildren(root, "ax");
  TQTreeNode* deep = new Node('x', root.GetAt(0));
  void* const x = reinterpret_cast<void*>('x');
  // The search goes below a before it reaches a's sibling x; with a null comparison it compares
  // the data itself.
  EXPECT_EQ(root.Find(x, nullptr), deep);
  // A true result is a match, and root itself is tried first: its 'r' already differs from 'x'.
  EXPECT_EQ(root.Find(x, [](void* value, void* data) { return value != data; }), &root);

  const auto has_depth = [](TQTreeNode* node, intptr_t depth) { return node->GetLevel() == depth; };
  EXPECT_EQ(root.Find(2, has_depth), deep);
  EXPECT_EQ(root.Find(3, has_depth), nullptr);
}

TEST(TreeNode, SortsEveryLevelFullyAndKeepsTiesInOrder) {
  Node root('r');
  AddChildren(root, "edBcbaA");
  AddChildren(*root.GetAt(0), "zyx");
  // A negative result puts first behind second, and 0 keeps the order, so B stays ahead of b.
  root.Sort([](TQTreeNode* first, TQTreeNode* second) {
    return std::tolower(first->GetData()) > std::tolower(second->GetData()) ? -1 : 0;
  });
  EXPECT_EQ(Describe(root), "r(aABbcde(xyz))");
}

}  // namespace
