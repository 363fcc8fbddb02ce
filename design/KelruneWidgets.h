#pragma once
// The widgets of the package DclQmatBasic's palette items, each a class of
// the component's own name outside any namespace: Designer takes a dropped
// widget only when its class is the item's name, writes that name into the
// .ui file, and QUiLoader (or code generated from the file) creates the class
// of that name again. A non-visual component's widget is its placeholder
// (design/detail/Placeholder.h); the number edit box's is the box itself.
//
// Outside namespace Kelrune, TQmatOptimization here is this widget;
// Kelrune::TQmatOptimization is the component.
#include "kelrune/design/detail/Placeholder.h"
#include "kelrune/tools/components/KelruneTools.h"
#include "kelrune/tools/components/QmatEdit.h"
#include "kelrune/tools/components/QmatFloatEditWidget.h"
#include "kelrune/tools/components/QmatProgressDialog.h"
#include "kelrune/tools/parser/FunctionEvaluator.h"

class TQmatOptimization : public Kelrune::Detail::TPlaceholderOf<Kelrune::TQmatOptimization> {
    Q_OBJECT
public:
    using TPlaceholderOf::TPlaceholderOf;
};

class TQmatFloatEdit : public Kelrune::TQmatFloatEditWidget {
    Q_OBJECT
public:
    using TQmatFloatEditWidget::TQmatFloatEditWidget;
};

class TQmatViewDialog : public Kelrune::Detail::TPlaceholderOf<Kelrune::TQmatViewDialog> {
    Q_OBJECT
public:
    using TPlaceholderOf::TPlaceholderOf;
};

class TQmatProgressDialog : public Kelrune::Detail::TPlaceholderOf<Kelrune::TQmatProgressDialog> {
    Q_OBJECT
public:
    using TPlaceholderOf::TPlaceholderOf;
};

class TQmatFunctionEvaluator : public Kelrune::Detail::TPlaceholderOf<Kelrune::TQmatFunctionEvaluator> {
    Q_OBJECT
public:
    using TPlaceholderOf::TPlaceholderOf;
};
