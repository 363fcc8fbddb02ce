// Loads the form holding every registered component through QUiLoader and the
// design-time plugins, and writes it to <folder>/design_components.png.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelrune_design_screenshots <folder>\n");
        return 2;
    }
    QUiLoader Loader;
    // Clearing the default paths leaves the build's plugin directory as the only place the widget
    // classes are looked for.
    Loader.clearPluginPaths();
    Loader.addPluginPath(KELRUNE_DESIGN_PLUGIN_DIR);
    QFile Form(KELRUNE_DESIGN_FORM);
    if (!Form.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", KELRUNE_DESIGN_FORM);
        return 1;
    }
    // The unique_ptr owns the loaded top-level widget, which has no parent.
    std::unique_ptr<QWidget> Window(Loader.load(&Form));
    if (!Window) {
        std::fprintf(stderr, "%s\n", qPrintable(Loader.errorString()));
        return 1;
    }
    // The evaluator's result, read back from its published property.
    if (auto* Evaluator = Window->findChild<QWidget*>("FunctionEvaluator1"))
        if (auto* Value = Window->findChild<QLabel*>("ResultValue"))
            Value->setText(Evaluator->property("Result").toString());
    // The width is fixed at 420 pixels, and the height comes from the window's own size hint.
    Window->resize(420, Window->sizeHint().height());
    Window->show();
    // Processing events lets pending layout and paint events run before grab renders the window.
    App.processEvents();
    const QString File = QDir(QString::fromLocal8Bit(argv[1])).filePath("design_components.png");
    if (!Window->grab().save(File)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(File));
        return 1;
    }
    std::printf("%s\n", qPrintable(File));
    return 0;
}
