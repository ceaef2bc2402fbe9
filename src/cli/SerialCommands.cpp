// serial-download: what a total station sends over a serial port, saved byte for byte.
#ifdef ZELKANO_SERIAL_PORT
#include <QCoreApplication>

#include <atomic>
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/InputError.hpp"
#include "platform/SerialPort.hpp"

namespace zelkano::cli {

Action DefineSerialDownload(CLI::App& command) {
    struct Options {
        platform::SerialSettings port;
        std::string device, output, stopBits = "1", parity = "none", flow = "none";
        double quietSeconds = 5, waitSeconds = 60;
        long long maxBytes = 0;
    };
    auto o = std::make_shared<Options>();
    command.add_option("--port", o->device, "串口设备（如 /dev/ttyUSB0）")->required()->type_name("设备");
    command.add_option("-o", o->output, "保存接收数据的文件（- 为标准输出）")->required()->type_name("文件");
    command.add_option("--baud", o->port.baud, "波特率")->default_str("4800")->type_name("整数");
    command.add_option("--data-bits", o->port.dataBits, "数据位：5、6、7 或 8")
        ->check(CLI::Range(5, 8))
        ->default_str("8")
        ->type_name("整数");
    command.add_option("--stop-bits", o->stopBits, "停止位：1、1.5 或 2")
        ->check(CLI::IsMember({"1", "1.5", "2"}))
        ->default_str("1");
    command.add_option("--parity", o->parity, "奇偶校验：none、even、odd、mark 或 space")
        ->check(CLI::IsMember({"none", "even", "odd", "mark", "space"}))
        ->default_str("none");
    command.add_option("--flow", o->flow, "握手协议：none、xon-xoff、rts 或 xon-rts")
        ->check(CLI::IsMember({"none", "xon-xoff", "rts", "xon-rts"}))
        ->default_str("none");
    command.add_option("--quiet-seconds", o->quietSeconds, "收到数据后线路静默多少秒即结束")
        ->check(CLI::PositiveNumber)
        ->default_str("5");
    command.add_option("--wait-seconds", o->waitSeconds, "最多等待第一个字节多少秒")
        ->check(CLI::PositiveNumber)
        ->default_str("60");
    command.add_option("--max-bytes", o->maxBytes, "最多接收的字节数（0 为不限）")
        ->check(CLI::NonNegativeNumber)
        ->default_str("0");
    command.footer(
        "按所给参数打开串口，接收全站仪发送的数据，原样保存（不改动任何字节）。串口中途断开或出错时，已收到的数据照样保"
        "存，"
        "错误写在标准错误上，退出码为 3；一个字节也没有收到时不写文件，退出码为 1。");
    return [o](const CliContext& context) {
        // The port watches its device through Qt's event machinery, which needs an application
        // object even where no event loop runs.
        std::unique_ptr<QCoreApplication> application;
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "zelkano";
            static char* argv[] = {name, nullptr};
            application = std::make_unique<QCoreApplication>(argc, argv);
        }
        o->port.port = QString::fromStdString(o->device);
        o->port.stopBits = QString::fromStdString(o->stopBits);
        o->port.parity = QString::fromStdString(o->parity);
        o->port.flow = QString::fromStdString(o->flow);
        const platform::ReceiveLimits limits{static_cast<int>(o->waitSeconds * 1000),
                                             static_cast<int>(o->quietSeconds * 1000), o->maxBytes};
        const std::atomic<bool> never{false};
        const platform::SerialDownload download = platform::Receive(o->port, limits, never);
        if (download.data.isEmpty()) {
            if (!download.error.isEmpty()) throw InputError(download.error.toStdString(), {}, 0, ErrorKind::Io);
            throw InputError("未从串口“" + o->device + "”收到数据", {}, 0, ErrorKind::Io);
        }
        const std::string_view bytes(download.data.constData(), static_cast<std::size_t>(download.data.size()));
        ToolResult result;
        if (o->output == "-") {
            context.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            context.out.flush();
        } else {
            OutputSet files(TextEncoding::Cp936, {});
            files.Add(o->output).Raw().Write(bytes);
            files.Commit();
        }
        result.message = "已接收 " + std::to_string(bytes.size()) + " 字节，保存到“" + OutputName(o->output) + "”";
        if (!download.error.isEmpty()) {
            result.warnings.push_back(download.error.toStdString() + "，已收到的数据已保存");
            result.inputLeftUnread = true;
        }
        Report(context, result, o->output == "-");
    };
}

}  // namespace zelkano::cli
#endif
